/*
 * Collects a slot's coins and refreshes its balance view when the real player who owns the slot's
 * base enters the trigger; bots, visitors and slots without a base change nothing.
 */
#include "zumbrel_mode/CollectBalanceTrigger.h"

#include "zumbrel_mode/Base_Zumbrel.h"
#include "zumbrel_mode/ParticipantOf.h"
#include "zumbrel_mode/Player_Zumbrel.h"
#include "zumbrel_mode/ZumbrelPoint.h"

namespace zumbrel {

void CollectBalanceTrigger::OnTriggerEnter(engine::Collider& other) {
    ZumbrelPoint* point = zumbrelPoint.Get();
    if (!point) return;
    Player_Zumbrel* player = RealParticipantOf(other);
    const Base_Zumbrel* base = point->mainBase.Get();
    if (!player || !base || base->owner.Get() != player) return;
    point->CollectAmount();
    point->UpdateBalanceViewVisibility();
}

}  // namespace zumbrel

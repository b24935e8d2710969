/*
 * Checks that whoever touches the pad owns the slot's base, has the slot pay out its pile, then
 * reports the sum.
 */
#include "zumbrel_mode/base/CollectBalanceTrigger.h"

#include "foundation/participant/ParticipantOf.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"

namespace zumbrel {

void CollectBalanceTrigger::OnTriggerEnter(engine::Collider& other) {
    ZumbrelPoint* point = zumbrelPoint.Get();
    if (!point) return;
    Player_Zumbrel* player = RealParticipantOf(other);
    const Base_Zumbrel* base = point->mainBase.Get();
    if (!player || !base || base->owner.Get() != player) return;
    // Read before CollectAmount, which sets the pile to zero; an empty pile raises no event.
    int32_t amount = point->money;
    point->CollectAmount();
    point->UpdateBalanceViewVisibility();
    if (amount > 0) collected.Invoke(amount);
}

}  // namespace zumbrel

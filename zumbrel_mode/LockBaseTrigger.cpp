/*
 * Asks a base to lock when its own owner, bot or real player, enters the pad; other participants
 * have no effect.
 */
#include "zumbrel_mode/LockBaseTrigger.h"

#include "zumbrel_mode/Base_Zumbrel.h"
#include "zumbrel_mode/ParticipantOf.h"
#include "zumbrel_mode/Player_Zumbrel.h"

namespace zumbrel {

void LockBaseTrigger::OnTriggerEnter(engine::Collider& other) {
    Player_Zumbrel* player = ParticipantOf(other);
    Base_Zumbrel* base = _mainBase.Get();
    if (player && base && base->owner.Get() == player) base->LockBase();
}

}  // namespace zumbrel

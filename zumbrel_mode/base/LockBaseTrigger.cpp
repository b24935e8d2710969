#include "zumbrel_mode/base/LockBaseTrigger.h"

#include "foundation/participant/ParticipantOf.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"

namespace zumbrel {

void LockBaseTrigger::OnTriggerEnter(engine::Collider& other) {
    Player_Zumbrel* player = ParticipantOf(other);
    Base_Zumbrel* base = _mainBase.Get();
    if (player && base && base->owner.Get() == player) base->LockBase();
}

}  // namespace zumbrel

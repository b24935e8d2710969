#include "zumbrel_mode/base/LockBaseTrigger.h"

#include "foundation/participant/ParticipantOf.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/tutorial/TrainingZumbrel.h"

namespace zumbrel {

void LockBaseTrigger::OnTriggerEnter(engine::Collider& other) {
    Player_Zumbrel* player = ParticipantOf(other);
    // The real player stepping on any base's pad ends the first-run tutorial (saved each time).
    if (player && player->thisRealPlayer)
        if (TrainingZumbrel* training = TrainingZumbrel::instance.Get()) training->CompleteTraning();
    Base_Zumbrel* base = _mainBase.Get();
    if (player && base && base->owner.Get() == player) base->LockBase();
}

}  // namespace zumbrel

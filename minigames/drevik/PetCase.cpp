/*
 * Turns a trigger contact into a paid case request. The tag test is a cheap first filter; the
 * thisRealPlayer flag then decides, so another participant's collider cannot start a purchase.
 */
#include "minigames/drevik/PetCase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "minigames/drevik/PetCaseManager.h"

namespace minigames {

void PetCase::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    zumbrel::Player_Zumbrel* player = other.gameObject()->GetComponentInParent<zumbrel::Player_Zumbrel>();
    if (!player || !player->thisRealPlayer) return;
    engine::Log::Info("Open case", this);
    PetCaseManager::SetDataCase(petCollection, false);
}

}  // namespace minigames

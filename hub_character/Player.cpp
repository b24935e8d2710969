#include "hub_character/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "foundation/controls/Interaction.h"
#include "foundation/controls/InteractionManager.h"

namespace hub {

void Player::Awake() { controller_ = GetComponent<engine::CharacterController>(); }

void Player::TeleportPlayer(float x, float y, float z) {
    engine::CharacterController* controller = controller_.Get();
    if (controller) controller->SetEnabled(false);
    transform()->SetPosition({x, y, z});
    if (controller) controller->SetEnabled(true);
    // The prompt is the real player's; a bot moving about leaves it alone.
    if (!thisRealPlayer) return;
    if (foundation::InteractionManager* prompt = foundation::InteractionManager::instance.Get()) {
        if (foundation::Interaction* current = prompt->currentInteraction.Get()) current->StopCheck();
        prompt->NullInteraction();
    }
}

}  // namespace hub

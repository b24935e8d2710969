// Player: the root of a hub-era character (the real player or a bot). This holds what the
// scene kit reads of it: whether it is the device's player, and the teleport that leaves no
// prompt behind. The character's movement, states and the rest build on it.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/controls/InteractingPlayer.h"

namespace engine {
class CharacterController;
}

namespace hub {

class Player : public foundation::InteractingPlayer {
public:
    // Controller off, the character to (x, y, z), controller on; for the real player the prompt's
    // holder then stops its re-check and the prompt is cleared, so no prompt survives the teleport.
    void TeleportPlayer(float x, float y, float z) override;

    void Awake() override;

private:
    engine::Ref<engine::CharacterController> controller_;
};

}  // namespace hub

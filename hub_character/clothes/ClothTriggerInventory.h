// ClothTriggerInventory: the wardrobe zone. While the real player stands inside, the page
// "ClothInventory" with the owned outfits is open, the wardrobe camera shows the player, and the
// booth's body (`_body`) is hidden so it does not stand in the camera's way.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace hub {

class ClothTriggerInventory : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _body;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace hub

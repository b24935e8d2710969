// CreateCloth: developer key R (on release) dresses a character figure in a wearable: the wearable
// is made from its template under the figure's parent, and each of its pieces follows the figure's
// part of the same name (a "LeftArm" sleeve moves with the figure's "LeftArm"). Each release adds
// another wearable. Without a figure a warning says so and nothing is made.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class Transform;
}

namespace services {

class CreateCloth final : public engine::Behaviour {
public:
    engine::Prefab skin;                          // the wearable template
    engine::Ref<engine::Transform> playerSkin;    // the figure whose parts the pieces follow

    // Makes one wearable on the figure; returns it (null without a figure or template).
    engine::GameObject* Dress();
    void Update() override;
};

}  // namespace services

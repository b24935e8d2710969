// PlayerWings: the wings the tower's player wears. Putting a wing on remembers it in the record
// (currentWing), shows its model on the back and raises the climbing strength to the default plus
// the wing's multiplier; a new wing replaces the old one, model and bonus alike.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/participant/ClimbWing.h"
#include "minigames/drevik/Wing.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zumbrel {
class PlayerController_Zumbrel;
}

namespace minigames {

class PlayerWings : public engine::Behaviour, public zumbrel::ClimbWing {
public:
    engine::Ref<engine::Transform> wingAttachmentPoint;
    engine::Ref<engine::GameObject> currentWing;  // the model shown
    WingPtr wing;                                 // the wing worn
    engine::Ref<zumbrel::PlayerController_Zumbrel> _playerController;

    // Puts `wing` on; none takes nothing off the strength (the model goes).
    void EquipWing(const WingPtr& next);
    float WingMultiplier() const override { return wing ? wing->multiplier : 0.0f; }

    void Awake() override;
};

}  // namespace minigames

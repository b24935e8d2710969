// Battot: a trampoline of the hub. The real player landing on it is thrown up: on foot (or on the
// bicycle) by the walking controller's jump, on the pogo stick by a bounce half as strong again.
// A quest trampoline also plays in the trampoline quest: a marked one (lit) scores a point and
// re-rolls the marks, an unmarked one takes a point off.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class Animator;
class Collider;
class MeshRenderer;
}  // namespace engine

namespace hub {

class Battot final : public engine::Behaviour {
public:
    static constexpr float kPogoForceScale = 1.5f;  // the pogo stick's bounce over `force`

    float force = 12;        // the jump's force (the walking controller's units)
    bool minusJump = false;  // the jump spends one of the player's jumps
    engine::Ref<engine::Animator> animator;        // gets "Jump", optional
    bool isQuestionBattot = false;                 // takes part in the trampoline quest
    bool isRightBattot = false;                    // currently marked
    engine::Ref<engine::MeshRenderer> meshRenderer;  // shows the mark, optional
    std::shared_ptr<engine::Material> _defaultMaterial;
    std::shared_ptr<engine::Material> _rightMaterial;

    // Marks or unmarks the trampoline (only one with a mesh to show it).
    void SetStateRight(bool state);

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub

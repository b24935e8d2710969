// Arrow: the guide arrow that hovers 3.5 m over the player and turns about the vertical to point at
// its target: the quest giver or place a quest or a vehicle pickup names. Code sets the target
// through hub::IArrow (FindNeighbour) or the scene's `instance`; a missing target is ignored.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub_character/Neighbours.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace hub {

class Arrow final : public engine::Behaviour, public IArrow {
public:
    static constexpr float kHeight = 3.5f;  // metres over the parent

    // The scene's instance, set when its object is created.
    inline static engine::Ref<Arrow> instance;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> _parentTarget;
    engine::Ref<engine::GameObject> _body;
    engine::Ref<engine::Animator> _animator;
    float rotationSpeed = 5;  // turns per second toward the target, as a share of the gap
    float hideDistance = 5;
    bool _wasHidden = true;

    void _SetTarget(engine::Transform* newTarget);
    void SetTarget(engine::Transform* newTarget) override { _SetTarget(newTarget); }
    static void HideArrow() {}
    void ShowArrow() {}
    void HideWithoutNullTarget();
    void Hide();

    void Awake() override { instance = this; }
    void LateUpdate() override;
};

}  // namespace hub

// DistanceActivator: switches a target object on while the watcher (the main camera, unless one is
// set) is within `activationDistance` metres of this object, and off again beyond it. The target is
// taken as off at first (`isActive` false), so one that starts on stays on until the watcher has
// come into range once and left it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zumbrel {

class DistanceActivator final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> player;  // the watcher; the main camera's when first active
    float activationDistance = 10;          // metres
    engine::Ref<engine::GameObject> targetObject;
    bool isActive = false;

    void Start() override;
    void Update() override;
};

}  // namespace zumbrel

// FollowWorld: keeps a screen element over a point of the world (the interaction prompt hangs
// over its object with it). After every frame's updates it projects the followed transform's
// position plus `offset` through the main camera and moves the element there; without a target it
// stays where it is, and so it does while the point is behind the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine

namespace foundation {

class FollowWorld : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> lookAt;  // what is followed, or none
    engine::Vector3 offset{0, 0, 0};        // added to its world position, metres
    engine::Ref<engine::CanvasGroup> canvasGroup;  // the element's opacity; its own when unset
    engine::Ref<engine::Camera> camera;            // the main camera when unset

    // The element's opacity group (found on its object on first use), or nullptr.
    engine::CanvasGroup* Group();

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::RectTransform> rect_;
};

}  // namespace foundation

/*
 * Each LateUpdate takes the target's world point through the camera to the screen, from there into
 * the parent's local box and finally to an anchored position. Start looks up the references for
 * this; a missing target, camera or rect leaves the element where it is.
 */
#include "foundation/controls/FollowWorld.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "foundation/controls/UiPoints.h"

namespace foundation {

engine::CanvasGroup* FollowWorld::Group() {
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    return canvasGroup.Get();
}

void FollowWorld::Start() {
    Group();
    rect_ = GetComponent<engine::RectTransform>();
    if (!camera) camera = engine::Camera::main(world());
}

void FollowWorld::LateUpdate() {
    engine::Transform* target = lookAt.Get();
    if (!target) return;
    // Tried again while unset, so a main camera that appears after Start is still picked up.
    if (!camera) camera = engine::Camera::main(world());
    const engine::Camera* cam = camera.Get();
    engine::RectTransform* rect = rect_.Get();
    if (!cam || !rect) return;

    engine::Vector3 screen = cam->WorldToScreenPoint(target->GetPosition() + offset);
    // z is the depth in front of the camera; a point behind it would project to a misleading place
    // on the screen.
    if (screen.z <= 0) return;
    engine::Vector2 local{screen.x, screen.y};
    if (engine::RectTransform* parent = rect->parentRect()) {
        // The element's own canvas decides how the screen point lands in its parent's box.
        const engine::CanvasGroup* group = Group();
        const engine::Camera* eventCamera = group ? group->eventCamera() : nullptr;
        if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, local, eventCamera, local)) return;
    }
    engine::Vector2 position = AnchoredPositionAt(*rect, local);
    engine::Vector2 gap = position - rect->anchoredPosition();
    // The squared gap is compared, so 1e-10 means a distance of 0.00001; below that the rect is
    // not set again.
    if (gap.x * gap.x + gap.y * gap.y >= 1e-10f) rect->SetAnchoredPosition(position);
}

}  // namespace foundation

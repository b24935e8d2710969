/*
 * Converts between screen points and the planes of interface elements by casting a ray and
 * intersecting it with the plane. The tests build on one another: containment uses the local
 * point, which uses the world point, which uses the ray. A null element gives false at the lowest
 * step, so the later steps use it only after success.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screen) {
    if (camera) return camera->ScreenPointToRay({screen.x, screen.y, 0});
    return {{screen.x, screen.y, -100.0f}, {0, 0, 1}};
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& screen,
                                                              const Camera* camera, Vector3& world) {
    if (!rect) return false;
    Ray ray = ScreenPointToRay(camera, screen);
    const Transform* t = rect->transform();
    Vector3 normal = t->GetRotation() * math::kForward;
    float denom = glm::dot(normal, ray.direction);
    // A ray almost parallel to the plane has no usable intersection, and the division below would
    // blow up.
    if (std::fabs(denom) < 1e-8f) return false;
    float distance = glm::dot(t->GetPosition() - ray.origin, normal) / denom;
    // Without a camera a negative distance is accepted, so elements nearer than the ray's start at
    // z = -100 can still be hit.
    if (camera && distance < 0) return false;
    world = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screen,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    Vector3 p = rect->transform()->InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screen,
                                                        const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, camera, local) && rect->rect().Contains(local);
}

}  // namespace engine

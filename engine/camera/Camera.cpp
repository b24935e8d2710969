/*
 * Converts points between world, viewport and screen pixels, and builds the drawing matrices.
 * Nothing is cached: results come from the current fields, transform and target size, so a change
 * shows in the next call. World points go through camera space, are divided by the view's half
 * size at their depth, then scaled to pixels; the reverse path undoes these steps. The camera is
 * registered with its world's CameraSystem while enabled, and main() asks that system.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/camera/CameraSystem.h"
#include "engine/camera/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderTexture.h"

namespace engine {
namespace {
// Keeps a division by the depth finite for points on the camera plane.
float SafeDepth(float z) {
    // Zero counts as positive and the sign is kept: -1e-9 becomes -1e-6, so a point just behind
    // the camera stays mirrored.
    constexpr float kMin = 1e-6f;
    if (std::fabs(z) >= kMin) return z;
    return z < 0 ? -kMin : kMin;
}
}  // namespace

Camera* Camera::main() {
    World* w = World::Current();
    return w ? main(*w) : nullptr;
}

Camera* Camera::main(World& world) { return world.GetSystem<CameraSystem>().main(); }

void Camera::OnEnable() { world().GetSystem<CameraSystem>().Register(this); }
void Camera::OnDisable() { world().GetSystem<CameraSystem>().Unregister(this); }

Vector4 Camera::pixelRect() const {
    float w = 0, h = 0;
    if (targetTexture) {
        w = float(targetTexture->width());
        h = float(targetTexture->height());
    } else {
        const Screen& s = Screen::Of(world());
        w = float(s.width());
        h = float(s.height());
    }
    // At least one pixel each way, so aspect() and ScreenToViewportPoint never divide by zero. A
    // rect of {0.5, 0, 0.5, 1} on 1920x1080 gives {960, 0, 960, 1080}.
    return {rect.x * w, rect.y * h, std::max(1.0f, rect.z * w), std::max(1.0f, rect.w * h)};
}

float Camera::aspect() const {
    Vector4 r = pixelRect();
    return r.z / r.w;
}

Matrix4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    return math::TRS(t->GetPosition(), t->GetRotation(), math::kOne);
}

Matrix4 Camera::worldToCameraMatrix() const { return glm::inverse(cameraToWorldMatrix()); }

Matrix4 Camera::projectionMatrix() const {
    float a = aspect();
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                               nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(fieldOfView * math::DEG2RAD, a, nearClipPlane, farClipPlane);
}

// At 60 degrees and 10 m the perspective half height is 0.577 * 10 = 5.77 m. A negative distance
// gives negative extents, which mirrors points behind the camera and lets ViewportToWorldPoint
// mirror them back.
Vector2 Camera::HalfExtents(float distance) const {
    float a = aspect();
    if (orthographic) return {orthographicSize * a, orthographicSize};
    float tanHalf = std::tan(fieldOfView * 0.5f * math::DEG2RAD);
    return {tanHalf * a * distance, tanHalf * distance};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 v = Vector3(worldToCameraMatrix() * Vector4(world, 1.0f));
    Vector2 half = HalfExtents(orthographic ? 1.0f : SafeDepth(v.z));
    return {v.x / half.x * 0.5f + 0.5f, v.y / half.y * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector2 half = HalfExtents(viewport.z);
    Vector3 v{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y, viewport.z};
    return Vector3(cameraToWorldMatrix() * Vector4(v, 1.0f));
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Vector4 r = pixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Vector4 r = pixelRect();
    return {(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic) return {nearPoint, transform()->Forward()};
    // One metre deeper than the near point, so the difference is never a zero vector when it is
    // normalized.
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return {nearPoint, math::Normalized(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine

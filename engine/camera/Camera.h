// Camera: a view into the world that the desktop draws. The camera looks down its object's +z with
// +y up and +x to the right (the world is left-handed). Screen points are pixels from the window's
// bottom-left corner (see Screen); viewport points are 0..1 over the camera's part of the screen.
// A camera draws the objects on the layers of its `cullingMask`. One with a `targetTexture` draws
// into that texture instead of the window, and its screen is then the texture (pixels, aspect).
// In every point conversion z is the distance in front of the camera along its forward axis, in
// metres: negative for points behind it.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/camera/Ray.h"
#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Math.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Behaviour {
public:
    // ---- lens and drawing -------------------------------------------------------------------
    float fieldOfView = 60.0f;       // vertical field of view in degrees (perspective only)
    float nearClipPlane = 0.3f;      // metres
    float farClipPlane = 1000.0f;    // metres
    bool orthographic = false;
    float orthographicSize = 5.0f;   // half the view height in metres (orthographic only)
    float depth = 0;                 // cameras draw in ascending depth
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit per layer drawn
    // Part of the screen the camera draws to: x, y, width, height in 0..1 from the bottom-left.
    Vector4 rect{0, 0, 1, 1};
    // Where the camera draws: nullptr for the window, else this texture (see RenderTexture).
    std::shared_ptr<RenderTexture> targetTexture;

    // Whether objects on `layer` (0..31) are drawn by this camera.
    bool DrawsLayer(int layer) const noexcept {
        return layer >= 0 && layer < 32 && (cullingMask & (1u << unsigned(layer))) != 0;
    }

    // The enabled camera tagged "MainCamera" of the current world, or nullptr.
    static Camera* main();
    static Camera* main(World& world);

    // ---- screen geometry --------------------------------------------------------------------
    // Pixel rectangle on the screen (x, y, width, height), from the screen size (the target
    // texture's, when it has one) and `rect`.
    Vector4 pixelRect() const;
    float pixelWidth() const { return pixelRect().z; }
    float pixelHeight() const { return pixelRect().w; }
    // Width over height of the pixel rectangle.
    float aspect() const;

    // ---- matrices for drawing ---------------------------------------------------------------
    // World to camera space (camera at the origin looking down +z); scale of the object is ignored.
    Matrix4 worldToCameraMatrix() const;
    Matrix4 cameraToWorldMatrix() const;
    // Camera space to clip space, OpenGL depth range (-1..1), left-handed.
    Matrix4 projectionMatrix() const;
    Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // ---- conversions ------------------------------------------------------------------------
    // x, y in pixels; z = distance in front. For a point behind the camera (z < 0) x and y are
    // mirrored through the centre, so test z before placing anything there.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // `screen` x, y in pixels and z = distance in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    // The ray from the near plane through a screen point (z of the point is ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;
    // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    Vector2 HalfExtents(float distance) const;
    LiveListSlot slot_;
};

}  // namespace engine

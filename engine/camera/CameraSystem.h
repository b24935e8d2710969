// CameraSystem: the world's cameras. It keeps the enabled cameras, follow rigs and shakes (listed
// by their OnEnable / OnDisable), finds the main camera, and after LateUpdate moves the main
// camera to the live follow rig's pose (blending over `blendSeconds` when the live rig changes)
// and adds the running shakes on top.
#pragma once

#include <cstdint>

#include "engine/core/LiveList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Camera;
class CameraImpulse;
class FollowCamera;

class CameraSystem final : public WorldSystem {
public:
    explicit CameraSystem(World& world) : WorldSystem(world) {}

    // Late phase, before the interface refreshes its layout.
    int Order() const override { return 100; }

    // The enabled camera tagged "MainCamera" (the first one listed when several are), or nullptr.
    // Cached as a handle; the camera list is scanned only when the cached one stops qualifying.
    Camera* main();
    const LiveList<Camera>& cameras() const noexcept { return cameras_; }
    const LiveList<FollowCamera>& followCameras() const noexcept { return rigs_; }

    // The enabled follow rig with the highest priority (the latest raised among equals), or nullptr.
    FollowCamera* liveFollowCamera() const;

    // Seconds of the blend from one live rig to the next; 0 cuts.
    float blendSeconds = 0.0f;

    void OnLateUpdate() override;

    // Called by the components themselves.
    void Register(Camera* camera);
    void Unregister(Camera* camera);
    void Register(FollowCamera* rig);
    void Unregister(FollowCamera* rig);
    void Register(CameraImpulse* impulse);
    void Unregister(CameraImpulse* impulse);
    uint64_t NextStamp() noexcept { return ++stamp_; }

private:
    void RemoveShake();

    LiveList<Camera> cameras_;
    LiveList<FollowCamera> rigs_;
    LiveList<CameraImpulse> impulses_;
    Ref<Camera> main_;
    Ref<FollowCamera> live_;
    uint64_t stamp_ = 0;

    // The blend towards a newly live rig.
    bool blending_ = false;
    float blendElapsed_ = 0;
    Vector3 blendFromPosition_{0, 0, 0};
    Quaternion blendFromRotation_{1, 0, 0, 0};
    float blendFromFov_ = 60.0f;

    // The shake added last frame, taken off again unless something else moved the camera since.
    Ref<Camera> shaken_;
    Vector3 appliedShake_{0, 0, 0};
    uint64_t shakenVersion_ = 0;
};

}  // namespace engine

/*
 * Drives the main camera once per late update. The order of steps matters: last frame's shake
 * comes off first, then the live rig's pose or a blend towards it is written, then the sum of the
 * impulses' offsets goes on top. Taking the shake off first keeps it out of the pose a blend
 * starts from. Cameras, rigs and impulses join and leave through the register calls, and the lists
 * they form are what the searches for the main camera and the live rig run over.
 */
#include "engine/camera/CameraSystem.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraImpulse.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {
constexpr const char* kMainCameraTag = "MainCamera";

bool Qualifies(const Camera* c) { return c && c->isActiveAndEnabled() && c->CompareTag(kMainCameraTag); }
}  // namespace

// Sticks with the cached camera while it qualifies, so another camera tagged later doesn't take
// over.
Camera* CameraSystem::main() {
    Camera* cached = main_.Get();
    if (Qualifies(cached)) return cached;
    main_.Reset();
    for (size_t i = 0; i < cameras_.size(); ++i)
        if (Qualifies(cameras_[i])) {
            main_ = cameras_[i];
            return cameras_[i];
        }
    return nullptr;
}

FollowCamera* CameraSystem::liveFollowCamera() const {
    FollowCamera* best = nullptr;
    for (size_t i = 0; i < rigs_.size(); ++i) {
        FollowCamera* r = rigs_[i];
        // On equal priority the higher stamp wins: 10 with stamp 7 beats 10 with stamp 4.
        if (!best || r->priority_ > best->priority_ || (r->priority_ == best->priority_ && r->stamp_ > best->stamp_))
            best = r;
    }
    return best;
}

void CameraSystem::Register(Camera* camera) { cameras_.Add(camera, camera->slot_); }
void CameraSystem::Unregister(Camera* camera) { cameras_.Remove(camera->slot_); }
void CameraSystem::Register(FollowCamera* rig) { rigs_.Add(rig, rig->slot_); }
void CameraSystem::Unregister(FollowCamera* rig) { rigs_.Remove(rig->slot_); }
void CameraSystem::Register(CameraImpulse* impulse) { impulses_.Add(impulse, impulse->slot_); }
void CameraSystem::Unregister(CameraImpulse* impulse) { impulses_.Remove(impulse->slot_); }

void CameraSystem::RemoveShake() {
    Camera* cam = shaken_.Get();
    // An unchanged version means the pose still contains the shake; after an outside move,
    // subtracting could shift a pose that never had it.
    if (cam && cam->transform()->worldVersion() == shakenVersion_) {
        Transform* t = cam->transform();
        t->SetPosition(t->GetPosition() - t->GetRotation() * appliedShake_);
    }
    shaken_.Reset();
    appliedShake_ = {0, 0, 0};
}

void CameraSystem::OnLateUpdate() {
    RemoveShake();
    Camera* cam = main();
    const TimeState& time = world().time();

    // A newly live rig starts at its target pose; the camera blends there from where it is.
    FollowCamera* live = liveFollowCamera();
    if (live != live_.Get()) {
        blending_ = false;
        if (live && live_.Get() && cam && blendSeconds > 0) {
            blending_ = true;
            blendElapsed_ = 0;
            // Taken from the camera, not the old rig, so a switch in mid-blend carries on without
            // a jump.
            blendFromPosition_ = cam->transform()->GetPosition();
            blendFromRotation_ = cam->transform()->GetRotation();
            blendFromFov_ = cam->fieldOfView;
        }
        live_ = live;
        if (live) live->Snap();
    }

    if (live) {
        live->UpdatePose(time.deltaTime);
        Vector3 position = live->position();
        Quaternion rotation = live->rotation();
        float fov = live->fieldOfView;
        if (blending_) {
            blendElapsed_ += time.deltaTime;
            float k = math::Clamp01(blendElapsed_ / blendSeconds);
            // Eases in and out: 0.5 s into a 2 s blend, k goes from 0.25 to about 0.156.
            k = k * k * (3.0f - 2.0f * k);
            position = math::Lerp(blendFromPosition_, position, k);
            rotation = math::Slerp(blendFromRotation_, rotation, k);
            fov = math::Lerp(blendFromFov_, fov, k);
            if (blendElapsed_ >= blendSeconds) blending_ = false;
        }
        if (cam) {
            cam->transform()->SetPositionAndRotation(position, rotation);
            cam->fieldOfView = fov;
        }
    }

    if (!cam) return;
    Vector3 shake{0, 0, 0};
    for (size_t i = 0; i < impulses_.size(); ++i) shake += impulses_[i]->OffsetAt(time.time);
    if (shake == Vector3{0, 0, 0}) return;
    Transform* t = cam->transform();
    t->SetPosition(t->GetPosition() + t->GetRotation() * shake);
    shaken_ = cam;
    appliedShake_ = shake;
    // Read after the move, so the shake's own change doesn't count as someone else's.
    shakenVersion_ = t->worldVersion();
}

}  // namespace engine

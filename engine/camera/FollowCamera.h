// FollowCamera: a third-person camera rig. It hangs `cameraDistance` metres behind its follow
// target along the target's forward axis, moved by `shoulderOffset` in the target's frame, and
// faces the target's heading (or looks at `lookAt` when set). The enabled follow camera with the
// highest priority is live: each frame, after LateUpdate, the camera system moves the main camera
// to the live rig's pose and gives it the rig's field of view. With `avoidObstacles`, a solid,
// still collider (a wall, a floor; not a body or a character) between the follow target and
// the rig pulls the camera in front of it at once; once the view is clear it eases back out.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class FollowCamera : public Behaviour {
public:
    Ref<Transform> follow;            // the pivot the rig hangs on; none keeps the rig's own pose
    Ref<Transform> lookAt;            // none: face the follow target's heading
    float cameraDistance = 5.0f;      // metres behind the follow target
    Vector3 shoulderOffset{0, 0, 0};  // metres, in the follow target's frame
    // Seconds to close most (99%) of a gap, per axis of the target's frame (x right, y up, z
    // forward); 0 follows rigidly.
    Vector3 damping{0.1f, 0.5f, 0.3f};
    float fieldOfView = 60.0f;        // vertical degrees given to the main camera while live
    bool avoidObstacles = false;
    float obstacleMargin = 0.3f;      // metres kept between the camera and the obstacle
    float obstacleRecoverSeconds = 0.6f;  // to close 99% of the way back out once clear
    uint32_t obstacleLayers = ~0u;    // layers that can stand in the way

    int priority() const noexcept { return priority_; }
    // Higher wins; among equals the most recently enabled or raised rig wins.
    void SetPriority(int priority);

    // True while this rig drives the main camera.
    bool IsLive() const;
    // Forgets the damped state: the next update jumps straight to the target pose.
    void Snap() {
        hasState_ = false;
        pulledDistance_ = -1;
    }

    // The pose the rig had after its last update (world space), pulled in front of obstacles.
    const Vector3& position() const noexcept { return shown_; }
    const Quaternion& rotation() const noexcept { return rotation_; }

    // Moves the rig towards its target pose by `deltaSeconds` (the camera system calls it).
    void UpdatePose(float deltaSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraSystem;
    void DesiredPose(Vector3& position, Quaternion& rotation) const;
    // Metres from the target to the nearest obstacle towards `to` (less the margin), or `length`.
    float ClearDistance(const Vector3& from, const Vector3& direction, float length) const;

    int priority_ = 10;
    uint64_t stamp_ = 0;  // when it last became a candidate; breaks priority ties
    bool hasState_ = false;
    Vector3 position_{0, 0, 0};  // where the rig would be with nothing in the way
    Vector3 shown_{0, 0, 0};
    Quaternion rotation_{1, 0, 0, 0};
    float pulledDistance_ = -1;  // metres from the target the camera stands at; < 0: not pulled
    LiveListSlot slot_;
};

}  // namespace engine

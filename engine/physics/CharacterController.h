// CharacterController: an upright capsule moved by code with Move(motion). It slides along walls,
// climbs steps up to stepOffset, will not walk up slopes steeper than slopeLimit (it slides down
// them), and keeps a gap of skinWidth to what it touches. Triggers never block it, but it enters
// and leaves them like any collider, and so do the colliders it carries (those below it without a
// Rigidbody of their own). Disabled, it takes no part in physics and its transform may be placed
// freely; enabled again it starts from wherever the transform is.
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/FlagOperators.h"

namespace engine {

// What the last Move touched.
enum class CollisionFlags : unsigned {
    None = 0,
    Sides = 1u << 0,
    Above = 1u << 1,
    Below = 1u << 2,
};
template <>
struct EnableFlagOperators<CollisionFlags> : std::true_type {};

class CharacterController final : public Collider {
public:
    // Moves by `motion` (world metres) at once, colliding on the way. May be called several times a
    // frame. Returns what was touched; on a disabled controller it does nothing and returns None.
    CollisionFlags Move(const Vector3& motion);

    // True when the last Move ended standing on something (it touched ground below).
    bool isGrounded() const noexcept { return HasAny(collisionFlags_, CollisionFlags::Below); }
    CollisionFlags collisionFlags() const noexcept { return collisionFlags_; }
    // Displacement of the last Move divided by the frame's (or fixed step's) delta time, m/s.
    const Vector3& velocity() const noexcept { return velocity_; }

    // Capsule size in local metres: height tip to tip (scaled by the object's y scale), radius
    // (scaled by the larger of x and z). The height is never less than the diameter.
    float height() const noexcept { return height_; }
    void SetHeight(float value);
    float radius() const noexcept { return radius_; }
    void SetRadius(float value);
    // Gap kept to surfaces, metres (> 0).
    float skinWidth() const noexcept { return skinWidth_; }
    void SetSkinWidth(float value);
    // Highest step climbed while walking, metres (>= 0).
    float stepOffset() const noexcept { return stepOffset_; }
    void SetStepOffset(float value);
    // Steepest walkable slope, degrees from flat (0..180).
    float slopeLimit() const noexcept { return slopeLimit_; }
    void SetSlopeLimit(float degrees);
    // Moves shorter than this (metres) are skipped.
    float minMoveDistance() const noexcept { return minMoveDistance_; }
    void SetMinMoveDistance(float value);

    ColliderGeometry GetWorldGeometry() const override;

private:
    float height_ = 2.0f;
    float radius_ = 0.5f;
    float skinWidth_ = 0.08f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float minMoveDistance_ = 0.001f;
    CollisionFlags collisionFlags_ = CollisionFlags::None;
    Vector3 velocity_{0, 0, 0};
};

}  // namespace engine

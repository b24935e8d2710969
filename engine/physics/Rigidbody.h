// Rigidbody: puts an object under the physics simulation. The solid colliders on its object and
// below it (down to another body) form its shape; it falls under the world's gravity, takes forces
// and impulses, and writes its pose to the transform after each physics step. Code that moves the
// transform directly teleports the body (velocity kept). A kinematic body is moved only by code
// (transform or MovePosition) and pushes dynamic bodies without being pushed. Disabling the
// component (or its object) takes the body out of the simulation.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/FlagOperators.h"

namespace engine {

// How AddForce / AddTorque read their vector. Everything is applied at the next physics step.
enum class ForceMode {
    Force,           // newtons (N·m for torque), over one step: dv = F / m * dt
    Acceleration,    // m/s² (rad/s²), ignores mass: dv = a * dt
    Impulse,         // N·s, at once: dv = J / m
    VelocityChange,  // m/s (rad/s), at once, ignores mass
};

// Frozen axes, in world space.
enum class RigidbodyConstraints : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = (1u << 1) | (1u << 2) | (1u << 3),
    FreezeRotation = (1u << 4) | (1u << 5) | (1u << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
template <>
struct EnableFlagOperators<RigidbodyConstraints> : std::true_type {};

// Smoothing of the drawn pose between physics steps. Stored for the renderer; the transform itself
// always holds the pose of the last step.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };

class Rigidbody final : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    // kg, > 0 (smaller values are refused with a warning). Default 1.
    float mass() const noexcept { return mass_; }
    void SetMass(float kg);
    // Linear damping per second, >= 0: each step scales the velocity by max(0, 1 - drag * dt).
    float drag() const noexcept { return drag_; }
    void SetDrag(float value);
    // The same for the angular velocity. Default 0.05.
    float angularDrag() const noexcept { return angularDrag_; }
    void SetAngularDrag(float value);
    bool useGravity() const noexcept { return useGravity_; }
    void SetUseGravity(bool value);
    bool isKinematic() const noexcept { return isKinematic_; }
    // Switching to dynamic starts the body at rest.
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const noexcept { return constraints_; }
    // Zeroes the velocity along newly frozen axes.
    void SetConstraints(RigidbodyConstraints value);
    bool freezeRotation() const noexcept { return HasAny(constraints_, RigidbodyConstraints::FreezeRotation); }
    void SetFreezeRotation(bool value);
    RigidbodyInterpolation interpolation() const noexcept { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation value) { interpolation_ = value; }
    // Mass-normalised kinetic energy (m²/s²) below which the body may fall asleep after a while;
    // 0 keeps it awake. Default 0.005.
    float sleepThreshold() const noexcept { return sleepThreshold_; }
    void SetSleepThreshold(float value);

    // World velocity, m/s. Components along frozen axes are dropped.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& value);
    // World angular velocity, rad/s.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& value);

    // Pose of the body (the transform's pose once the step has written it back).
    Vector3 position() const;
    Quaternion rotation() const;
    // Centre of mass, in the object's local space: the volume-weighted centre of the solid
    // colliders (the origin without any).
    Vector3 centerOfMass() const;
    Vector3 worldCenterOfMass() const;

    // Moves the body to the pose at the next step: a kinematic body sweeps there (pushing dynamic
    // ones on the way); a dynamic one is placed there keeping its velocity.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Accumulated until the next physics step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A force at a world point: the force on the centre of mass plus its turning moment.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    // A setter changed what the simulation must know; re-applied before the next step.
    void MarkChanged();

    int slot_ = -1;  // index in the physics world's body table while registered
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float sleepThreshold_ = 0.005f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;

    // Values set while the body is not in the simulation; taken when it enters.
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};

    // Accumulated until the next step, in world space.
    Vector3 force_{0, 0, 0};
    Vector3 acceleration_{0, 0, 0};
    Vector3 impulse_{0, 0, 0};
    Vector3 velocityChange_{0, 0, 0};
    Vector3 torque_{0, 0, 0};
    Vector3 angularAcceleration_{0, 0, 0};
    Vector3 torqueImpulse_{0, 0, 0};
    Vector3 angularVelocityChange_{0, 0, 0};
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_{0, 0, 0};
    Quaternion moveRotation_{1, 0, 0, 0};
};

}  // namespace engine

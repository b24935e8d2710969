/*
 * Holds a body's settings, velocities and pending forces in the component and passes them to the
 * Bullet body when there is one. Getters read the simulated body first and fall back on the
 * component's fields or transform, so they work before the first sync too. Setters of velocity
 * write both copies, while mass, gravity, constraint and similar changes mark the body for the
 * next sync. Forces and move targets are only collected here and reach the simulation later.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

// A factor per axis, so multiplying a velocity by it removes the frozen parts: with only Y frozen
// this gives (1, 0, 1), and (3, -2, 1) becomes (3, 0, 1).
Vector3 FreeLinear(RigidbodyConstraints c) {
    return {HasAny(c, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
            HasAny(c, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
            HasAny(c, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

Vector3 FreeAngular(RigidbodyConstraints c) {
    return {HasAny(c, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
            HasAny(c, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
            HasAny(c, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

namespace {

// Null while the component is unregistered (negative slot), and also between registration and the
// first sync, so every caller has to handle null.
btRigidBody* Sim(const Rigidbody& rb, int slot) {
    if (slot < 0) return nullptr;
    auto* physics = rb.world().FindSystem<PhysicsWorld>();
    return physics ? physics->impl().BodyOf(rb) : nullptr;
}

}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Looks the system up with FindSystem, which may give null, where OnEnable and OnDisable use
    // GetSystem. After a normal OnDisable the slot is expected to be negative already.
    if (slot_ >= 0)
        if (auto* physics = world().FindSystem<PhysicsWorld>()) physics->RemoveBody(*this);
}

void Rigidbody::OnEnable() { world().GetSystem<PhysicsWorld>().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (slot_ >= 0) world().GetSystem<PhysicsWorld>().RemoveBody(*this);
}

void Rigidbody::MarkChanged() {
    if (slot_ >= 0) world().GetSystem<PhysicsWorld>().BodyChanged(*this);
}

void Rigidbody::SetMass(float kg) {
    // Written as a negated comparison so that NaN is refused as well; the old mass stays in force.
    if (!(kg > 1e-7f)) {
        Log::Warning("Rigidbody mass must be greater than zero", this);
        return;
    }
    mass_ = kg;
    MarkChanged();
}

// Negative drag becomes 0, and so does NaN, because std::max returns its first argument when the
// comparison fails. No MarkChanged is needed for drag: the body slot remembers which drag values
// its damping was computed for.
void Rigidbody::SetDrag(float value) { drag_ = std::max(0.0f, value); }

void Rigidbody::SetAngularDrag(float value) { angularDrag_ = std::max(0.0f, value); }

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity_ == value) return;
    useGravity_ = value;
    MarkChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
    if (isKinematic_ == value) return;
    isKinematic_ = value;
    // A body turned dynamic starts from rest; both the stored and the simulated velocity are
    // cleared so that neither brings old motion back.
    if (!value) {
        velocity_ = angularVelocity_ = Vector3(0);
        if (btRigidBody* b = Sim(*this, slot_)) {
            b->setLinearVelocity(btVector3(0, 0, 0));
            b->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
    MarkChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints_ = value;
    // Motion along newly frozen axes is dropped at once in both copies, without waiting for the
    // sync that MarkChanged asks for.
    velocity_ *= FreeLinear(value);
    angularVelocity_ *= FreeAngular(value);
    if (btRigidBody* b = Sim(*this, slot_)) {
        b->setLinearVelocity(b->getLinearVelocity() * ToBt(FreeLinear(value)));
        b->setAngularVelocity(b->getAngularVelocity() * ToBt(FreeAngular(value)));
    }
    MarkChanged();
}

void Rigidbody::SetFreezeRotation(bool value) {
    SetConstraints(value ? constraints_ | RigidbodyConstraints::FreezeRotation
                         : constraints_ & ~RigidbodyConstraints::FreezeRotation);
}

void Rigidbody::SetSleepThreshold(float value) {
    sleepThreshold_ = std::max(0.0f, value);
    MarkChanged();
}

Vector3 Rigidbody::velocity() const {
    const btRigidBody* b = Sim(*this, slot_);
    return b ? FromBt(b->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    velocity_ = value * FreeLinear(constraints_);
    if (btRigidBody* b = Sim(*this, slot_); b && !isKinematic_) {
        b->setLinearVelocity(ToBt(velocity_));
        // Setting a velocity does not wake a sleeping Bullet body, so it would stay put without
        // this.
        b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = Sim(*this, slot_);
    return b ? FromBt(b->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    angularVelocity_ = value * FreeAngular(constraints_);
    if (btRigidBody* b = Sim(*this, slot_); b && !isKinematic_) {
        b->setAngularVelocity(ToBt(angularVelocity_));
        b->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    const btRigidBody* b = Sim(*this, slot_);
    if (!b) return transform()->GetPosition();
    // Bullet's body origin is the centre of mass, so this steps back by it in the body's frame.
    // Unrotated at (5, 3, 0) with a centre of (0, 1, 0), the object's position is (5, 2, 0).
    return FromBt(b->getWorldTransform() * ToBt(-centerOfMass()));
}

Quaternion Rigidbody::rotation() const {
    const btRigidBody* b = Sim(*this, slot_);
    return b ? FromBt(b->getWorldTransform().getRotation()) : transform()->GetRotation();
}

Vector3 Rigidbody::centerOfMass() const {
    if (slot_ < 0) return Vector3(0);
    auto* physics = world().FindSystem<PhysicsWorld>();
    return physics ? physics->impl().bodies[size_t(slot_)].com : Vector3(0);
}

Vector3 Rigidbody::worldCenterOfMass() const { return position() + rotation() * centerOfMass(); }

// Only records the target; a later call before it is applied replaces it. The flag is what tells a
// target at the origin from no target.
void Rigidbody::MovePosition(const Vector3& p) {
    movePosition_ = p;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& r) {
    moveRotation_ = glm::normalize(r);
    hasMoveRotation_ = true;
}

// Each mode has its own sum, so calls add up in any order and velocity() does not change until the
// sums are applied.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Acceleration: acceleration_ += force; break;
        case ForceMode::Impulse: impulse_ += force; break;
        case ForceMode::VelocityChange: velocityChange_ += force; break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    // The direction is turned to world space now, so rotating the object afterwards does not
    // redirect the force.
    AddForce(transform()->TransformDirection(localForce), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force: torque_ += torque; break;
        case ForceMode::Acceleration: angularAcceleration_ += torque; break;
        case ForceMode::Impulse: torqueImpulse_ += torque; break;
        case ForceMode::VelocityChange: angularVelocityChange_ += torque; break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    // The turning moment of the equivalent force or impulse on the mass.
    Vector3 arm = position - worldCenterOfMass();
    switch (mode) {
        case ForceMode::Force: AddTorque(glm::cross(arm, force), ForceMode::Force); break;
        // Mass turns the acceleration into a force, and the moment goes in as a torque rather than
        // an angular acceleration, so that inertia still counts. With mass 2, arm (1, 0, 0) and
        // acceleration (0, 10, 0), the torque is (0, 0, 20).
        case ForceMode::Acceleration: AddTorque(glm::cross(arm, force * mass_), ForceMode::Force); break;
        case ForceMode::Impulse: AddTorque(glm::cross(arm, force), ForceMode::Impulse); break;
        case ForceMode::VelocityChange: AddTorque(glm::cross(arm, force * mass_), ForceMode::Impulse); break;
    }
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* b = Sim(*this, slot_);
    return b && b->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Sim(*this, slot_); b && !isKinematic_) b->activate(true);
}

void Rigidbody::Sleep() {
    if (btRigidBody* b = Sim(*this, slot_); b && !isKinematic_) {
        // Cleared first so that the body does not resume its old motion when something wakes it.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

}  // namespace engine

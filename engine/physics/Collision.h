// Collision: what OnCollisionEnter / OnCollisionExit receive about a solid contact, seen from the
// receiving side. Handed out for the length of the call; copy what you keep.
#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0, 0, 0};   // world, between the two surfaces
    Vector3 normal{0, 1, 0};  // world, from the other collider towards this one
    float separation = 0;     // metres; negative while penetrating
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

struct Collision {
    static constexpr int kMaxContacts = 4;

    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's body, if it has one
    Ref<Collider> thisCollider;  // the receiver's own collider (a child's, for a body's object)
    // Velocity of the other side minus this side's, just before the contact, m/s.
    Vector3 relativeVelocity{0, 0, 0};
    // The touching points (none on exit).
    std::array<ContactPoint, kMaxContacts> contacts{};
    int contactCount = 0;

    const ContactPoint& GetContact(int index) const { return contacts.at(size_t(index)); }
    // Average normal of the contact points (from the other collider towards this one), or zero.
    Vector3 normal() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine

// Collider: the solid or trigger volume of an object. A collider belongs to the nearest enabled
// Rigidbody on its object or above it (and moves with that body), else to the nearest enabled
// CharacterController above it (and is carried along with it), else it is static and follows its
// transform when code moves it. Enabling and disabling (the component or its object) adds and
// removes it from the physics world; a collider taken away while touching others sends them the
// exit messages at once.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Bounds.h"

namespace engine {

class Rigidbody;
class CharacterController;

enum class ColliderShape { Box, Sphere, Capsule };

// A collider's volume in world space, with the transform's scale applied.
struct ColliderGeometry {
    ColliderShape shape = ColliderShape::Box;
    Vector3 center{0, 0, 0};            // world position of the volume's centre
    Quaternion rotation{1, 0, 0, 0};    // world orientation of the volume's axes
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};  // box: half size along its own axes, metres
    float radius = 0.5f;                // sphere and capsule, metres
    float height = 2.0f;                // capsule: tip to tip, at least 2 * radius, metres
    int axis = 1;                       // capsule: 0 = x, 1 = y, 2 = z of `rotation`
};

class Collider : public Behaviour {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and blocks nothing.
    bool isTrigger() const noexcept { return isTrigger_; }
    void SetIsTrigger(bool value);

    // Centre of the volume in the object's local space (scaled and rotated with it).
    const Vector3& center() const noexcept { return center_; }
    void SetCenter(const Vector3& value);

    // The enabled body this collider belongs to, or nullptr (static, or carried by a controller).
    Rigidbody* attachedRigidbody() const;
    // The enabled controller carrying this collider when no body claims it, or nullptr. A
    // controller is not attached to itself.
    CharacterController* attachedController() const;

    // World-space box around the volume as it is now.
    Bounds bounds() const;
    // The volume in world space as it is now (what the physics world and navigation bake use).
    virtual ColliderGeometry GetWorldGeometry() const = 0;

    // Registration with the physics world; subclasses that override these must call them.
    void OnEnable() override;
    void OnDisable() override;

    // Creation order of colliders in the process; orders contact messages deterministically.
    uint64_t serial() const noexcept { return serial_; }

protected:
    Collider();
    // Size, shape or scale inputs changed: the physics world rebuilds the volume before the next
    // step or query.
    void MarkShapeChanged();
    // True while the physics world holds this collider (enabled on an active object).
    bool inPhysicsWorld() const noexcept { return slot_ >= 0; }
    // Geometry with the centre and rotation filled in from the transform; `lossyScale` gets the
    // absolute world scale for the subclass to size the volume with.
    ColliderGeometry BaseGeometry(ColliderShape shape, Vector3& lossyScale) const;

private:
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    int slot_ = -1;  // index in the physics world's collider table while registered
    bool isTrigger_ = false;
    Vector3 center_{0, 0, 0};
    uint64_t serial_ = 0;
};

}  // namespace engine

// PhysicsWorld: the world's physics simulation (World::GetSystem<PhysicsWorld>()). Each fixed step
// it brings the simulation up to date with the transforms (objects moved by code, colliders added,
// removed or resized), advances it by exactly one step of the fixed delta time, writes the bodies'
// poses back to their transforms and then sends the contact messages: trigger enter / stay / exit
// and collision enter / exit, exits first, each group in a fixed order. Messages go to the awake
// behaviours (enabled or not) on the collider's object and, when the collider belongs to a body or
// controller on another object, on that object too; objects that are inactive or being destroyed
// hear nothing. They are sent from a list made after the step, so handlers may destroy or disable
// anything. Only pairs where something moves take part: static scenery never touches static
// scenery or static zones.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Collider;
class Rigidbody;
class CharacterController;
struct PhysicsWorldImpl;

class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void OnFixedStep(float dt) override;
    void OnSceneUnloading() override;
    void OnSceneBuilt(int buildIndex) override;
    void OnLayerChanged(GameObject& go) override;

    // m/s², default (0, -9.81, 0). Kept across scene loads; a scene sets its own when it builds.
    const Vector3& gravity() const noexcept;
    void SetGravity(const Vector3& value);

    // The layer collision matrix (32 x 32, symmetric): ignored pairs neither collide, nor touch as
    // triggers, nor block controllers. Queries filter by their own masks instead.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Bit mask of the layers that collide with `layer`.
    uint32_t GetLayerCollisionMask(int layer) const;

    // What QueryTriggerInteraction::UseGlobal means; default true.
    bool queriesHitTriggers() const noexcept;
    void SetQueriesHitTriggers(bool value);

    // Applies pending additions, removals, shape changes and transform moves to the simulation.
    // Steps, queries and controller moves call it themselves.
    void SyncTransforms();

    // Counts of what is in the simulation (after the last sync), for tools and tests.
    int colliderCount() const;
    int bodyCount() const;

    // ---- engine internals (components and queries) ---------------------------------------------
    void AddCollider(Collider& collider);
    // `notify`: send the exits of its contacts (not while it is being freed).
    void RemoveCollider(Collider& collider, bool notify = true);
    void ColliderChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void BodyChanged(Rigidbody& body);
    // The enabled body or controller a collider belongs to, searching its object and then upwards
    // (at most one of the two is set; none for a controller itself or a static collider).
    struct Carrier {
        Rigidbody* body = nullptr;
        CharacterController* controller = nullptr;
    };
    static Carrier FindCarrier(const Collider& collider);
    PhysicsWorldImpl& impl() noexcept { return *impl_; }

private:
    std::unique_ptr<PhysicsWorldImpl> impl_;
};

}  // namespace engine

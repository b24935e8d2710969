// Physics: the world queries (rays, sphere casts, overlaps) and the world-wide settings (gravity,
// which layers collide), for game code. Every query first brings the physics world up to date
// with the transforms, so colliders created or moved this frame are seen.
#pragma once

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
class Transform;
class GameObject;

// Whether a query reports triggers. UseGlobal follows PhysicsWorld::queriesHitTriggers (on by
// default).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// One hit of a ray or sphere cast.
struct RaycastHit {
    Vector3 point{0, 0, 0};   // world point on the surface
    Vector3 normal{0, 0, 0};  // world surface normal at the point
    float distance = 0;       // metres along the cast from its origin
    Ref<Collider> collider;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    GameObject* gameObject() const;
};

class Physics {
public:
    // Every layer but "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << Layers::kIgnoreRaycast);
    static constexpr uint32_t kAllLayers = Layers::kAll;
    static constexpr float kInfinity = INFINITY;

    // Closest hit of a ray (direction need not be unit length). Colliders that contain the origin
    // are not hit. False without a hit.
    static bool Raycast(World& world, const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(World& world, const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every hit of the ray, nearest first (one per collider).
    static std::vector<RaycastHit> RaycastAll(World& world, const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The same into the caller's buffer, nearest first; returns how many were written (at most its
    // size). Allocates nothing.
    static int RaycastNonAlloc(World& world, const Vector3& origin, const Vector3& direction,
                               std::span<RaycastHit> results, float maxDistance = kInfinity,
                               uint32_t layerMask = kDefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // First collider a ball of `radius` meets when moved from `origin` along `direction`;
    // colliders it overlaps at the start are not hit. hit.distance is how far the ball travelled.
    static bool SphereCast(World& world, const Vector3& origin, float radius, const Vector3& direction,
                           RaycastHit& hit, float maxDistance = kInfinity,
                           uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the ball, each once. The pointers are valid for this frame.
    static std::vector<Collider*> OverlapSphere(World& world, const Vector3& center, float radius,
                                                uint32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Into the caller's buffer; returns how many were written (at most its size). Allocates nothing.
    static int OverlapSphereNonAlloc(World& world, const Vector3& center, float radius, std::span<Collider*> results,
                                     uint32_t layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside a box of half size `halfExtents` turned by `orientation`.
    static std::vector<Collider*> OverlapBox(World& world, const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion{1, 0, 0, 0},
                                             uint32_t layerMask = kAllLayers,
                                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapBoxNonAlloc(World& world, const Vector3& center, const Vector3& halfExtents,
                                  std::span<Collider*> results, const Quaternion& orientation = Quaternion{1, 0, 0, 0},
                                  uint32_t layerMask = kAllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // True when any collider touches the ball.
    static bool CheckSphere(World& world, const Vector3& center, float radius, uint32_t layerMask = kAllLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // World-wide settings, shortcuts to the world's PhysicsWorld.
    static Vector3 gravity(World& world);
    static void SetGravity(World& world, const Vector3& value);
    static void IgnoreLayerCollision(World& world, int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(World& world, int layer1, int layer2);
    // Brings the physics world up to date with the transforms now (queries do this themselves).
    static void SyncTransforms(World& world);
};

}  // namespace engine

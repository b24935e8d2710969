// The Bullet side of the physics world: the collision objects standing for colliders and bodies,
// the pair filter, and the helpers the queries and the character controller share. Included only
// by the physics layer's own sources; game code sees PhysicsWorld and Physics.
#pragma once

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/TransformLog.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DynamicsWorld.h"

namespace engine {

class World;
class Rigidbody;
enum class RigidbodyConstraints : unsigned;
class CharacterController;
class PhysicsWorld;

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Quaternion& r, const Vector3& p) { return btTransform(ToBt(r), ToBt(p)); }

// A hit normal that Bullet gives in the hit object's frame or, when `inWorldSpace`, already in world space.
inline btVector3 WorldNormal(const btCollisionObject* hit, const btVector3& normal, bool inWorldSpace) {
    return inWorldSpace ? normal : hit->getWorldTransform().getBasis() * normal;
}

// What a collision object stands for; kept in its user index 2 (the slot is in user index 1).
enum class ProxyKind : int { Collider = 1, Body = 2 };

// How a proxy takes part in pairing.
enum ProxyFlags : uint8_t {
    kProxyTrigger = 1u << 0,  // reports overlaps, blocks nothing
    kProxyMoving = 1u << 1,   // has a body or a controller (not static)
    kProxyDynamic = 1u << 2,  // a simulated (non-kinematic) body
    kProxyEmpty = 1u << 3,    // a body without solid colliders: pairs with nothing
};

// Solid pairs touch while Bullet keeps contact points for them (closer than its contact breaking
// threshold, 2 cm), so a landing is heard in the step that stops it; triggers need overlap.
inline constexpr float kSolidContactSlop = 0.05f;
// Rays and casts longer than this are cut to it, metres.
inline constexpr float kMaxQueryDistance = 10000.0f;

// A registered collider. Standalone colliders (static ones, triggers, controllers and what they
// carry) have their own collision object; solid colliders of a body are children of its compound.
struct ColliderSlot {
    Collider* collider = nullptr;  // registered; it removes itself in OnDisable / its destructor
    CharacterController* controller = nullptr;  // when the collider is one
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btConvexShape> sweepShape;      // controllers: the capsule grown by the skin
    std::unique_ptr<btCollisionObject> probe;       // controllers: the grown capsule for overlap tests
    std::unique_ptr<btCollisionObject> object;      // standalone placement
    int body = -1;   // body slot when a compound child
    int child = -1;  // index among that body's children
    btTransform local = btTransform::getIdentity();  // compound child: pose in the body's frame (before the centre-of-mass shift)
    Rigidbody* ownerBody = nullptr;
    CharacterController* ownerController = nullptr;
    uint64_t ownerObject = 0;  // packed id; proxies of one owner never pair
    uint64_t version = 0;      // transform worldVersion last applied
    uint64_t ancestry = 0;     // signature of the parent chain when the owner was resolved
    int layer = 0;
    int watch = -1;            // its transform's entry in the watch table
    int nextOnTransform = -1;  // the next collider slot on the same transform, or -1
    uint8_t flags = 0;
    ColliderGeometry built;  // what the shape was made from
    bool placed = false;
    bool dirty = false;
};

struct BodySlot {
    Rigidbody* rb = nullptr;  // registered; it removes itself
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;  // none when the body uses its one collider's shape
    std::vector<int> children;  // collider slots in compound child order; -1 for one taken out
    Vector3 com{0, 0, 0};       // centre of mass in the body's frame (its transform's pose)
    uint64_t writtenVersion = 0;  // transform worldVersion after the last write or teleport
    uint64_t ownerObject = 0;
    int layer = 0;
    int watch = -1;            // its transform's entry in the watch table
    int nextOnTransform = -1;  // the next body slot on the same transform, or -1
    uint8_t flags = 0;
    bool inWorld = false;
    bool dirty = false;
    bool movedByTarget = false;  // MovePosition / MoveRotation applied this step
    Vector3 preStepVelocity{0, 0, 0};
    float dampingFor[3] = {-1, -1, -1};  // drag, angular drag and dt the damping was computed for
};

// A transform the simulation mirrors: the colliders and bodies on its object, each a chain
// through their slots' nextOnTransform. Its index is the transform's key in the moved-transform log.
struct WatchSlot {
    int firstCollider = -1;
    int firstBody = -1;
};

class PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const struct PhysicsWorldImpl& impl) : impl_(impl) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const PhysicsWorldImpl& impl_;
};

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(World& world);
    ~PhysicsWorldImpl();
    PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
    PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;

    World& world;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter{*this};
    btEmptyShape emptyShape;

    std::vector<ColliderSlot> colliders;
    std::vector<int> freeColliders;
    std::vector<int> dirtyColliders;
    std::vector<BodySlot> bodies;
    std::vector<int> freeBodies;
    std::vector<int> dirtyBodies;
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;  // freed when bodies rebuild
    // The transforms of registered colliders and bodies; a sync visits only those that moved.
    TransformLog moved;
    std::vector<WatchSlot> watches;
    std::vector<int> freeWatches;
    std::vector<int> movedBodies;  // scratch of a sync

    Vector3 gravity{0, -9.81f, 0};
    std::array<uint32_t, 32> layerMasks{};
    bool queriesHitTriggers = true;
    bool sceneUnloading = false;
    bool syncing = false;
    int placedColliders = 0;
    int bodiesInWorld = 0;

    ContactTracker contacts;
    btAlignedObjectArray<const btDbvtNode*> nodeStack;  // broadphase walks of overlap tests

    // Shapes for queries, resized per query.
    btSphereShape querySphere{1.0f};
    btBoxShape queryBox{btVector3(1, 1, 1)};
    btCollisionObject queryObject;

    // ---- structure ---------------------------------------------------------------------------
    int AddCollider(Collider& c);
    void RemoveCollider(Collider& c, bool notify);
    void MarkColliderDirty(int slot);
    void MarkSubtreeDirty(const Transform& root);
    int AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    void MarkBodyDirty(int slot);

    // The watch entry of a transform, made when it has none.
    int WatchOf(Transform& t);
    // Frees a transform's watch entry once nothing on it is registered.
    void ReleaseWatch(Transform& t, int watch);
    void UnwatchAll();

    // Brings everything up to date with components and transforms that moved.
    void Sync();
    void SyncMovedCollider(int slot);
    void Place(int slot);
    void Unplace(int slot);
    void UpdatePose(int slot);
    void RebuildBody(int slot);
    void TeleportBody(BodySlot& b);

    // ---- step --------------------------------------------------------------------------------
    void ApplyForces(float dt);
    void WriteBack();
    void GatherContacts();

    // ---- look-ups ----------------------------------------------------------------------------
    bool LayersCollide(int a, int b) const { return ((layerMasks[size_t(a & 31)] >> (b & 31)) & 1u) != 0; }
    // The collider a collision object (and compound child index, or -1) stands for.
    Collider* ColliderAt(const btCollisionObject* object, int childIndex) const;
    struct ProxyInfo {
        uint64_t owner = 0;
        int layer = 0;
        uint8_t flags = 0;
    };
    ProxyInfo InfoOf(const btCollisionObject* object) const;
    bool ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const;
    const ColliderSlot& SlotOf(const Collider& c) const { return colliders[size_t(c.slot_)]; }
    ColliderSlot& SlotOf(const Collider& c) { return colliders[size_t(c.slot_)]; }
    // The body's simulation object, or nullptr before the first sync after it was enabled.
    btRigidBody* BodyOf(const Rigidbody& rb) const;
    // Velocity of what carries the collider (its body or controller), m/s.
    Vector3 CarrierVelocity(const ColliderSlot& slot) const;

    // Calls fn(other, childIndex, normal, distance) for each touching or penetrating point between
    // `query` (an object outside the world, posed) and the objects `accept(other)` lets through;
    // the normal points from the other object towards the query. Allocates nothing once warm.
    template <class Accept, class Fn>
    void ForEachContact(const btCollisionObject& query, const Accept& accept, Fn&& fn);
};

namespace detail {

// Hands the points of one narrowphase test to a function instead of keeping them.
template <class Fn>
class ContactSink final : public btManifoldResult {
public:
    ContactSink(const btCollisionObjectWrapper* query, const btCollisionObjectWrapper* other, Fn& fn)
        : btManifoldResult(query, other), fn_(fn) {}
    void addContactPoint(const btVector3& normalOnB, const btVector3&, btScalar depth) override {
        if (depth > m_closestPointDistanceThreshold) return;
        // The algorithm may have made its manifold with the pair the other way round.
        bool swapped = m_manifoldPtr && m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        fn_(m_body1Wrap->getCollisionObject(), m_index1, swapped ? -normalOnB : normalOnB, depth);
    }

private:
    Fn& fn_;
};

}  // namespace detail

template <class Accept, class Fn>
void PhysicsWorldImpl::ForEachContact(const btCollisionObject& query, const Accept& accept, Fn&& fn) {
    struct Leaves : btDbvt::ICollide {
        PhysicsWorldImpl& impl;
        const btCollisionObject& query;
        const Accept& accept;
        Fn& fn;
        Leaves(PhysicsWorldImpl& i, const btCollisionObject& q, const Accept& a, Fn& f) : impl(i), query(q), accept(a), fn(f) {}
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<const btCollisionObject*>(static_cast<btBroadphaseProxy*>(leaf->data)->m_clientObject);
            if (other == &query || !accept(other)) return;
            btCollisionObjectWrapper a(nullptr, query.getCollisionShape(), &query, query.getWorldTransform(), -1, -1);
            btCollisionObjectWrapper b(nullptr, other->getCollisionShape(), other, other->getWorldTransform(), -1, -1);
            btCollisionAlgorithm* algorithm = impl.dispatcher.findAlgorithm(&a, &b, nullptr, BT_CLOSEST_POINT_ALGORITHMS);
            if (!algorithm) return;
            detail::ContactSink<Fn> sink(&a, &b, fn);
            algorithm->processCollision(&a, &b, impl.dynamics.getDispatchInfo(), &sink);
            algorithm->~btCollisionAlgorithm();
            impl.dispatcher.freeCollisionAlgorithm(algorithm);
        }
    } leaves(*this, query, accept, fn);
    btVector3 lo, hi;
    query.getCollisionShape()->getAabb(query.getWorldTransform(), lo, hi);
    btDbvtVolume volume = btDbvtVolume::FromMM(lo, hi);
    for (btDbvt& tree : broadphase.m_sets) tree.collideTVNoStackAlloc(tree.m_root, volume, nodeStack, leaves);
}

// 1 along each axis a body may move (turn) about, 0 along each frozen one, world space.
Vector3 FreeLinear(RigidbodyConstraints c);
Vector3 FreeAngular(RigidbodyConstraints c);

// The pose of a transform without scale.
btTransform PoseOf(const Transform& t);
// The pose of a collider's volume in world space.
inline btTransform PoseOf(const ColliderGeometry& g) { return ToBt(g.rotation, g.center); }
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g);

}  // namespace engine

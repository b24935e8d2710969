/*
 * Keeps a Bullet dynamics world in step with the game's colliders and bodies. Components register
 * into slot tables, and changes only mark slots dirty; Sync then places colliders, follows moved
 * transforms, rebuilds bodies and teleports the ones code moved, in that order. A fixed step runs
 * Sync, applies the gathered forces, steps Bullet, writes poses back to the transforms and turns
 * the manifolds into contact samples. Slot indices stored on the Bullet objects lead from a hit or
 * pair back to its collider, and transform versions tell the engine's own pose writes from those
 * of other code.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Floor in metres for half extents and radii, so a collider scaled flat still gets a shape with
// some thickness.
constexpr float kMinExtent = 1e-4f;

// Changes whenever the chain of parents above a transform changes (re-parenting anywhere above
// it), so owners are looked up again only then.
uint64_t Ancestry(const Transform* t) {
    // The id of the transform itself is mixed in first, then its parents upwards. The multiply
    // after each XOR makes the order count, so the same ancestors in another order give another
    // value.
    uint64_t h = 1469598103934665603ull;
    for (; t; t = t->GetParent()) {
        h ^= t->GetObjectId().Packed();
        h *= 1099511628211ull;
    }
    return h;
}

// The tolerance is relative above 1 and absolute below it: 1e-3 for a size of 100, but 1e-5 for a
// size of 0.5.
bool Close(float a, float b) { return std::fabs(a - b) <= 1e-5f * std::max(1.0f, std::fabs(a)); }

// Compares only the fields the shape kind uses, so a stale radius on a box does not force a
// rebuild. An unknown kind counts as different.
bool SameShape(const ColliderGeometry& a, const ColliderGeometry& b) {
    if (a.shape != b.shape) return false;
    switch (a.shape) {
        case ColliderShape::Box:
            return Close(a.halfExtents.x, b.halfExtents.x) && Close(a.halfExtents.y, b.halfExtents.y) &&
                   Close(a.halfExtents.z, b.halfExtents.z);
        case ColliderShape::Sphere:
            return Close(a.radius, b.radius);
        case ColliderShape::Capsule:
            return a.axis == b.axis && Close(a.radius, b.radius) && Close(a.height, b.height);
    }
    return false;
}

// Volume in cubic metres, used as the weight for the centre of mass. A capsule's height includes
// its caps: height 2 and radius 0.5 leave a cylinder of length 1, so 0.785 + 0.524 = 1.309. A
// height below the diameter counts as a plain ball.
float Volume(const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderShape::Box:
            return 8.0f * g.halfExtents.x * g.halfExtents.y * g.halfExtents.z;
        case ColliderShape::Sphere:
            return 4.0f / 3.0f * math::PI * g.radius * g.radius * g.radius;
        case ColliderShape::Capsule:
            return math::PI * g.radius * g.radius * std::max(0.0f, g.height - 2.0f * g.radius) +
                   4.0f / 3.0f * math::PI * g.radius * g.radius * g.radius;
    }
    return 0;
}

// Within a hundredth of a millimetre and about a tenth of a degree. The rotations are worked out
// in single precision from transforms that turn every frame, so the same pose comes out a few
// units of the last place apart: a closer test would rebuild a turning body's shape each frame.
bool NearPose(const btTransform& a, const btTransform& b) {
    // The dot product is taken without its sign because q and -q are the same rotation.
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-10f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1.0f - 1e-6f;
}

// A compound child's pose relative to the body's centre of mass.
btTransform Shifted(const btTransform& local, const Vector3& com) {
    // Only the origin shifts, as the centre-of-mass frame has the same axes as the body's
    // transform.
    return btTransform(local.getRotation(), local.getOrigin() - ToBt(com));
}

// Multiplied on the right of a transform's pose it gives the pose Bullet holds for the body; the
// same offset with -com leads back. RebuildBody, TeleportBody and ApplyForces use the first,
// WriteBack the second.
btTransform ComOffset(const Vector3& com) { return btTransform(btQuaternion::getIdentity(), ToBt(com)); }

// A fresh slot of a table, reusing freed ones.
template <class Slot>
int TakeSlot(std::vector<Slot>& slots, std::vector<int>& freed) {
    // Growing the table can move its slots, so references into it must be taken after this call. A
    // reused slot is reset to its defaults first.
    if (freed.empty()) {
        slots.emplace_back();
        return int(slots.size()) - 1;
    }
    int s = freed.back();
    freed.pop_back();
    slots[size_t(s)] = Slot{};
    return s;
}

// Bullet's damping scales velocity by (1 - d)^dt; this matches a drag that scales it by
// max(0, 1 - drag * dt) each step.
float DampingFor(float drag, float dt) {
    // With drag 1 and dt 0.02, f is 0.98 and the result is 1 - 0.98^50, about 0.636; Bullet's (1 -
    // 0.636)^0.02 is then 0.98 again. Once drag * dt reaches 1 the result is 1, a full stop within
    // the step.
    float f = std::max(0.0f, 1.0f - drag * dt);
    return f <= 0.0f ? 1.0f : 1.0f - std::pow(f, 1.0f / dt);
}

}  // namespace

// Carries position and rotation only. Scale reaches Bullet through the sizes in the collider's
// world geometry.
btTransform PoseOf(const Transform& t) { return ToBt(t.GetRotation(), t.GetPosition()); }

// The geometry must already be in world units, since no scaling is set on the shape. Returns null
// for an unknown kind.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderGeometry& g) {
    switch (g.shape) {
        case ColliderShape::Box: {
            // Half extents of 0.05, 1 and 1 give a margin of 0.025; from a smallest half extent of
            // 0.08 upwards the margin stays at 0.04.
            Vector3 h = glm::max(g.halfExtents, Vector3(kMinExtent));
            auto box = std::make_unique<btBoxShape>(ToBt(h));
            // Bullet rounds box edges by the margin; keep it within the box.
            box->setMargin(std::min(0.04f, 0.5f * std::min({h.x, h.y, h.z})));
            return box;
        }
        case ColliderShape::Sphere:
            return std::make_unique<btSphereShape>(std::max(g.radius, kMinExtent));
        case ColliderShape::Capsule: {
            float r = std::max(g.radius, kMinExtent);
            // Bullet measures a capsule between the centres of its caps, so height 2 with radius
            // 0.5 becomes 1. When the height is less than the diameter this is 0 and the capsule
            // is a ball.
            float cylinder = std::max(0.0f, g.height - 2.0f * r);
            if (g.axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
            if (g.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
            return std::make_unique<btCapsuleShape>(r, cylinder);
        }
    }
    return nullptr;
}

// ---- pairing -------------------------------------------------------------------------------------

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    // Bullet asks this when two bounding boxes start to overlap, and the answer holds for as long
    // as the pair exists. That is why a change of layers has to put the objects into the world
    // again. It takes the place of Bullet's own group and mask test.
    return impl_.ShouldPair(static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                            static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

// The user indices written by Place and RebuildBody say which table the object belongs to and
// which slot it has. For a body this gives the layer of the body's object, not those of its
// colliders.
PhysicsWorldImpl::ProxyInfo PhysicsWorldImpl::InfoOf(const btCollisionObject* object) const {
    size_t slot = size_t(object->getUserIndex());
    if (ProxyKind(object->getUserIndex2()) == ProxyKind::Collider) {
        const ColliderSlot& s = colliders[slot];
        return {s.ownerObject, s.layer, s.flags};
    }
    const BodySlot& b = bodies[slot];
    return {b.ownerObject, b.layer, b.flags};
}

bool PhysicsWorldImpl::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    ProxyInfo ia = InfoOf(a);
    ProxyInfo ib = InfoOf(b);
    // Keeps a body's triggers from pairing with that body, and a controller from pairing with the
    // colliders it carries.
    if (ia.owner == ib.owner) return false;
    uint8_t any = ia.flags | ib.flags;
    if (any & kProxyEmpty) return false;
    if (!LayersCollide(ia.layer, ib.layer)) return false;
    // Triggers need something that moves (static zones never touch static scenery); solid
    // contacts need a simulated body (controllers do their own sweeps).
    if (any & kProxyTrigger) return (any & kProxyMoving) != 0;
    // A kinematic body against static scenery, or against another kinematic body, has no dynamic
    // side and makes no pair; the same body against a trigger zone does, by the line above.
    return (any & kProxyDynamic) != 0;
}

// For a compound, childIndex is the position in the body's children list, which RebuildBody keeps
// equal to the compound's child order. Gives null for an index out of range or for a collider
// taken out since the last rebuild.
Collider* PhysicsWorldImpl::ColliderAt(const btCollisionObject* object, int childIndex) const {
    size_t slot = size_t(object->getUserIndex());
    if (ProxyKind(object->getUserIndex2()) == ProxyKind::Collider) return colliders[slot].collider;
    const BodySlot& b = bodies[slot];
    if (!b.compound) childIndex = 0;  // a body with one collider uses its shape directly
    if (childIndex < 0 || size_t(childIndex) >= b.children.size()) return nullptr;
    int s = b.children[size_t(childIndex)];
    return s >= 0 ? colliders[size_t(s)].collider : nullptr;
}

// Null until the body is registered and the next Sync has built it.
btRigidBody* PhysicsWorldImpl::BodyOf(const Rigidbody& rb) const {
    return rb.slot_ >= 0 ? bodies[size_t(rb.slot_)].body.get() : nullptr;
}

// Velocity of whatever moves the collider, for contact samples. A dynamic body gives the velocity
// noted before the step: one that lands at 5 m/s should report those 5 m/s, not what the solver
// left after the landing. Static colliders give zero.
Vector3 PhysicsWorldImpl::CarrierVelocity(const ColliderSlot& slot) const {
    if (slot.controller) return slot.controller->velocity();
    if (slot.ownerController) return slot.ownerController->velocity();
    if (slot.ownerBody) {
        const BodySlot& b = bodies[size_t(slot.ownerBody->slot_)];
        if (b.flags & kProxyDynamic) return b.preStepVelocity;
        return b.body ? FromBt(b.body->getLinearVelocity()) : Vector3(0);
    }
    return Vector3(0);
}

// ---- structure -----------------------------------------------------------------------------------

PhysicsWorldImpl::PhysicsWorldImpl(World& w) : world(w) {
    // A set bit means the two layers collide, so at the start everything collides with everything.
    layerMasks.fill(0xFFFFFFFFu);
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    // Static objects keep their boxes; the sync updates the ones code moves.
    dynamics.setForceUpdateAllAabbs(false);
    dynamics.setGravity(ToBt(gravity));
    queryObject.setCollisionShape(&querySphere);
}

PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Components outlive nothing here, but never leave Bullet pointing at freed objects.
    for (ColliderSlot& s : colliders)
        if (s.object) dynamics.removeCollisionObject(s.object.get());
    for (BodySlot& b : bodies)
        if (b.inWorld) dynamics.removeRigidBody(b.body.get());
}

// The flag keeps a slot in the list once however often it changes before the next Sync. Nothing in
// Bullet is touched until then.
void PhysicsWorldImpl::MarkColliderDirty(int slot) {
    ColliderSlot& s = colliders[size_t(slot)];
    if (s.dirty) return;
    s.dirty = true;
    dirtyColliders.push_back(slot);
}

// Works as MarkColliderDirty does; RebuildBody clears the flag.
void PhysicsWorldImpl::MarkBodyDirty(int slot) {
    BodySlot& b = bodies[size_t(slot)];
    if (b.dirty) return;
    b.dirty = true;
    dirtyBodies.push_back(slot);
}

// Used when a body or controller appears, since it may now be the nearest carrier of any collider
// below it. Unregistered colliders are skipped.
void PhysicsWorldImpl::MarkSubtreeDirty(const Transform& root) {
    for (Collider* c : root.gameObject()->GetComponentsInChildren<Collider>(true))
        if (c->slot_ >= 0) MarkColliderDirty(c->slot_);
}

// One watch serves all colliders and bodies on a transform; they hang from it in two linked lists.
// A transform that is already watched keeps its entry.
int PhysicsWorldImpl::WatchOf(Transform& t) {
    int w = moved.KeyOf(t);
    if (w >= 0) return w;
    w = TakeSlot(watches, freeWatches);
    moved.Watch(t, w);
    return w;
}

// Call it after unlinking the collider or body: the watch stays while either list still has an
// entry.
void PhysicsWorldImpl::ReleaseWatch(Transform& t, int w) {
    const WatchSlot& entry = watches[size_t(w)];
    if (entry.firstCollider >= 0 || entry.firstBody >= 0) return;
    moved.Unwatch(t);
    freeWatches.push_back(w);
}

// Run before the tables go, so that no watch is left on a transform. Two components on one
// transform unwatch it twice.
void PhysicsWorldImpl::UnwatchAll() {
    for (ColliderSlot& s : colliders)
        if (s.collider) moved.Unwatch(*s.collider->transform());
    for (BodySlot& b : bodies)
        if (b.rb) moved.Unwatch(*b.rb->transform());
}

// Registers the collider and queues it; its shape and Bullet object are made by Place at the next
// Sync. The collider must not have a slot yet.
int PhysicsWorldImpl::AddCollider(Collider& c) {
    int s = TakeSlot(colliders, freeColliders);
    int w = WatchOf(*c.transform());
    ColliderSlot& slot = colliders[size_t(s)];
    slot.collider = &c;
    slot.controller = dynamic_cast<CharacterController*>(&c);
    slot.watch = w;
    slot.nextOnTransform = watches[size_t(w)].firstCollider;
    watches[size_t(w)].firstCollider = s;
    c.slot_ = s;
    MarkColliderDirty(s);
    // A controller carries the colliders below it that have no body.
    if (slot.controller) MarkSubtreeDirty(*c.transform());
    return s;
}

void PhysicsWorldImpl::RemoveCollider(Collider& c, bool notify) {
    int s = c.slot_;
    // Must come while the slot still knows its shape, object and body, as Unplace needs them to
    // take the collider out of Bullet.
    Unplace(s);
    bool wasController = colliders[size_t(s)].controller != nullptr;
    int w = colliders[size_t(s)].watch;
    // Walks the links rather than the slots, so the head needs no special case. Taking 3 out of 7,
    // 3, 5 stops at the link inside 7 and sets it to 5. The slot must be in the list, or the walk
    // would run off its end.
    int* link = &watches[size_t(w)].firstCollider;
    while (*link != s) link = &colliders[size_t(*link)].nextOnTransform;
    *link = colliders[size_t(s)].nextOnTransform;
    ReleaseWatch(*c.transform(), w);
    // The reset also clears the dirty flag, so an entry still waiting in dirtyColliders is passed
    // over by Sync.
    colliders[size_t(s)] = ColliderSlot{};
    freeColliders.push_back(s);
    c.slot_ = -1;
    // Colliders this controller carried must drop their pointer now, as the component may be gone
    // by the next Sync. They then look for another carrier; this one no longer counts because its
    // slot is already -1.
    if (wasController) {
        for (size_t i = 0; i < colliders.size(); ++i) {
            if (colliders[i].ownerController != &c) continue;
            colliders[i].ownerController = nullptr;
            MarkColliderDirty(int(i));
        }
    }
    contacts.Remove(c, notify && !sceneUnloading);
}

// The btRigidBody itself is made by RebuildBody at the next Sync. The colliders below are queued
// too, so that they can join this body in place of being static or belonging to one further up.
int PhysicsWorldImpl::AddBody(Rigidbody& rb) {
    int s = TakeSlot(bodies, freeBodies);
    int w = WatchOf(*rb.transform());
    BodySlot& b = bodies[size_t(s)];
    b.rb = &rb;
    b.watch = w;
    b.nextOnTransform = watches[size_t(w)].firstBody;
    watches[size_t(w)].firstBody = s;
    rb.slot_ = s;
    MarkBodyDirty(s);
    MarkSubtreeDirty(*rb.transform());
    return s;
}

// The velocities are copied to the component first, so a body that is registered again starts with
// them.
void PhysicsWorldImpl::RemoveBody(Rigidbody& rb) {
    int s = rb.slot_;
    BodySlot& b = bodies[size_t(s)];
    if (b.body) {
        rb.velocity_ = FromBt(b.body->getLinearVelocity());
        rb.angularVelocity_ = FromBt(b.body->getAngularVelocity());
    }
    // Its colliders become static (or join a body further up) at the next sync.
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (colliders[i].ownerBody != &rb) continue;
        // Done now rather than at the next Sync, because Unplace writes to this body's children
        // and the slot is about to be reset. The shapes go to retiredShapes and outlive the
        // compound that used them.
        Unplace(int(i));
        colliders[i].ownerBody = nullptr;
        MarkColliderDirty(int(i));
    }
    // Bullet holds a raw pointer to the body, so it has to leave the world before the slot reset
    // destroys it.
    if (b.inWorld) {
        dynamics.removeRigidBody(b.body.get());
        --bodiesInWorld;
    }
    int* link = &watches[size_t(b.watch)].firstBody;
    while (*link != s) link = &bodies[size_t(*link)].nextOnTransform;
    *link = b.nextOnTransform;
    ReleaseWatch(*rb.transform(), b.watch);
    bodies[size_t(s)] = BodySlot{};
    freeBodies.push_back(s);
    rb.slot_ = -1;
}

// The order matters: placing colliders changes the children lists and marks bodies dirty, so
// bodies are rebuilt only after all colliders are settled. A nested call returns at once. With
// nothing dirty or moved there is next to nothing to do, so queries can call it freely.
void PhysicsWorldImpl::Sync() {
    if (syncing) return;
    syncing = true;
    // New, changed and re-owned colliders.
    for (size_t i = 0; i < dirtyColliders.size(); ++i) {
        int s = dirtyColliders[i];
        // A slot freed and reused since the last Sync can be listed twice; the first Place clears
        // the flag and the second entry is skipped.
        if (colliders[size_t(s)].collider && colliders[size_t(s)].dirty) Place(s);
    }
    dirtyColliders.clear();
    // Colliders and bodies whose transforms moved since the last sync: only those are visited,
    // so a query costs what moved, not what the scene holds.
    moved.Drain([this](Transform&, int w) {
        const WatchSlot& entry = watches[size_t(w)];
        // Place and Unplace leave nextOnTransform alone, so the walk goes on correctly even when a
        // collider is placed anew.
        for (int s = entry.firstCollider; s >= 0; s = colliders[size_t(s)].nextOnTransform) SyncMovedCollider(s);
        // Bodies wait until the rebuilds are done: a rebuild takes the current pose and records
        // its version, which makes a teleport needless.
        for (int b = entry.firstBody; b >= 0; b = bodies[size_t(b)].nextOnTransform) movedBodies.push_back(b);
    });
    for (size_t i = 0; i < dirtyBodies.size(); ++i) {
        int s = dirtyBodies[i];
        if (bodies[size_t(s)].rb && bodies[size_t(s)].dirty) RebuildBody(s);
    }
    dirtyBodies.clear();
    for (int s : movedBodies) {
        BodySlot& b = bodies[size_t(s)];
        // Equal versions mean the last change was the engine's own write, so the body already has
        // this pose.
        if (b.inWorld && b.rb->transform()->worldVersion() != b.writtenVersion) TeleportBody(b);
    }
    movedBodies.clear();
    // Shapes taken out of compounds: every compound that held one has been rebuilt by now.
    retiredShapes.clear();
    syncing = false;
}

void PhysicsWorldImpl::SyncMovedCollider(int s) {
    ColliderSlot& slot = colliders[size_t(s)];
    if (!slot.placed) return;
    Collider& c = *slot.collider;
    const Transform* t = c.transform();
    if (t->worldVersion() == slot.version) return;
    // Recorded before the early return below, so the same move is not looked at twice.
    slot.version = t->worldVersion();
    // A body's own collider, moved only by the body writing its pose back: nothing to do.
    if (slot.body >= 0 && t == slot.ownerBody->transform() &&
        t->worldVersion() == bodies[size_t(slot.body)].writtenVersion)
        return;
    // Also reached by a body's triggers, whose own objects must follow it, and by colliders on
    // child objects. Controllers skip the carrier search because nothing carries them.
    if (!slot.controller) {
        uint64_t a = Ancestry(t);
        // A new parent chain need not mean a new carrier. Only a different body or controller
        // calls for a new placement; otherwise the pose update below is enough.
        if (a != slot.ancestry) {
            slot.ancestry = a;
            PhysicsWorld::Carrier carrier = PhysicsWorld::FindCarrier(c);
            if (carrier.body != slot.ownerBody || carrier.controller != slot.ownerController) {
                Place(s);
                return;
            }
        }
    }
    UpdatePose(s);
}

// Builds the Bullet side of a collider from scratch, so it serves both first placement and any
// change of shape, layer, trigger state or carrier. A solid collider under a body becomes one of
// that body's children; the others get a collision object of their own.
void PhysicsWorldImpl::Place(int s) {
    ColliderSlot& slot = colliders[size_t(s)];
    Collider& c = *slot.collider;
    Unplace(s);
    slot.dirty = false;
    const Transform* t = c.transform();
    slot.version = t->worldVersion();
    slot.ancestry = Ancestry(t);
    slot.layer = c.gameObject()->layer;
    ColliderGeometry g = c.GetWorldGeometry();
    // Kept so that UpdatePose can tell a mere move from a change of size.
    slot.built = g;
    slot.shape = MakeShape(g);
    slot.ownerBody = nullptr;
    slot.ownerController = nullptr;
    uint8_t flags = c.isTrigger() ? kProxyTrigger : 0;
    PhysicsWorld::Carrier carrier = slot.controller ? PhysicsWorld::Carrier{} : PhysicsWorld::FindCarrier(c);

    if (slot.controller) {
        // Replaces the flags instead of adding to them, so a controller is not treated as a
        // trigger.
        flags = kProxyMoving;
        slot.ownerObject = c.gameObject()->GetObjectId().Packed();
        // The sweep capsule is larger by the skin on all sides: with radius 0.5, skin 0.1 and
        // height 2 it has radius 0.6 around the same cylinder of length 1. The probe that holds it
        // is not added to the world.
        float r = std::max(g.radius, kMinExtent) + slot.controller->skinWidth();
        slot.sweepShape = std::make_unique<btCapsuleShape>(r, std::max(0.0f, g.height - 2.0f * g.radius));
        slot.probe = std::make_unique<btCollisionObject>();
        slot.probe->setCollisionShape(slot.sweepShape.get());
    } else if (Rigidbody* rb = carrier.body) {
        slot.ownerBody = rb;
        slot.ownerObject = rb->gameObject()->GetObjectId().Packed();
        flags |= kProxyMoving;
        if (!c.isTrigger()) {
            // A solid collider of a body is part of the body's compound.
            BodySlot& b = bodies[size_t(rb->slot_)];
            slot.body = rb->slot_;
            slot.child = int(b.children.size());
            b.children.push_back(s);
            // Relative to the body's transform, not its centre of mass, which is only known once
            // RebuildBody has seen all the children.
            slot.local = PoseOf(*rb->transform()).inverse() * PoseOf(g);
            slot.flags = flags;
            slot.placed = true;
            ++placedColliders;
            MarkBodyDirty(slot.body);
            return;
        }
    } else if (CharacterController* cc = carrier.controller) {
        slot.ownerController = cc;
        slot.ownerObject = cc->gameObject()->GetObjectId().Packed();
        flags |= kProxyMoving;
    } else {
        // A static collider is its own owner, so the same-owner test in ShouldPair does not drop
        // its pairs with other colliders.
        slot.ownerObject = c.GetObjectId().Packed();
    }
    slot.flags = flags;

    // Standalone: static scenery, triggers of bodies, controllers and what they carry. Moving ones
    // are kinematic objects that follow their transforms.
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(slot.shape.get());
    object->setWorldTransform(PoseOf(g));
    int cf = (flags & kProxyMoving) ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (flags & kProxyTrigger) cf |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(cf);
    // Bullet must not put a kinematic object to sleep, or it would stop testing it against others
    // at rest. Static ones start asleep.
    object->setActivationState((flags & kProxyMoving) ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // The indices, like the slot's owner, layer and flags, are set before the object is added,
    // because adding it can already run the pair filter.
    object->setUserIndex(s);
    object->setUserIndex2(int(ProxyKind::Collider));
    dynamics.addCollisionObject(object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    slot.object = std::move(object);
    slot.placed = true;
    ++placedColliders;
}

// Takes the collider out of Bullet but keeps its slot, carrier and registration. Does nothing when
// it is not placed, so callers need not check.
void PhysicsWorldImpl::Unplace(int s) {
    ColliderSlot& slot = colliders[size_t(s)];
    if (!slot.placed) return;
    if (slot.object) {
        dynamics.removeCollisionObject(slot.object.get());
        slot.object.reset();
    }
    if (slot.body >= 0) {
        // The compound still points at the shape until the body rebuilds at the next sync.
        BodySlot& b = bodies[size_t(slot.body)];
        // Leaves a hole rather than erasing, so the other children keep the indices the present
        // compound uses. RebuildBody closes the holes.
        b.children[size_t(slot.child)] = -1;
        retiredShapes.push_back(std::move(slot.shape));
        MarkBodyDirty(slot.body);
        slot.body = -1;
        slot.child = -1;
    }
    slot.shape.reset();
    slot.sweepShape.reset();
    slot.probe.reset();
    slot.placed = false;
    --placedColliders;
}

// Follows a transform that moved. A scale that alters the shape's size goes through Place instead.
void PhysicsWorldImpl::UpdatePose(int s) {
    ColliderSlot& slot = colliders[size_t(s)];
    ColliderGeometry g = slot.collider->GetWorldGeometry();
    if (!SameShape(g, slot.built)) {
        Place(s);
        return;
    }
    slot.built = g;
    if (slot.object) {
        slot.object->setWorldTransform(PoseOf(g));
        // Needed by hand, as the world is set not to refresh all boxes each step.
        dynamics.updateSingleAabb(slot.object.get());
        return;
    }
    if (slot.body < 0) return;
    btTransform local = PoseOf(*slot.ownerBody->transform()).inverse() * PoseOf(g);
    // A collider that moved together with its body has the same local pose as before and ends
    // here.
    if (NearPose(local, slot.local)) return;
    slot.local = local;
    BodySlot& b = bodies[size_t(slot.body)];
    if (b.dirty) return;  // the rebuild places it
    if (!b.compound) {
        MarkBodyDirty(slot.body);  // a body using the collider's shape as it is must rebuild
        return;
    }
    // Moves the one child in place and refreshes the compound's bounds. The centre of mass and
    // inertia stay those of the last rebuild.
    b.compound->updateChildTransform(slot.child, Shifted(local, b.com), true);
    if (b.inWorld) dynamics.updateSingleAabb(b.body.get());
}

// Brings the Bullet body in line with its component and children. It leaves the world during the
// change and is added again at the end, so its pairs are made under the new flags and layer. The
// btRigidBody is reused, which keeps its velocities.
void PhysicsWorldImpl::RebuildBody(int s) {
    BodySlot& b = bodies[size_t(s)];
    Rigidbody& rb = *b.rb;
    b.dirty = false;
    if (b.inWorld) {
        dynamics.removeRigidBody(b.body.get());
        b.inWorld = false;
        --bodiesInWorld;
    }
    // Closes the holes left by Unplace and renumbers the children, so that their indices match the
    // order in which they enter the compound below.
    std::erase(b.children, -1);
    for (size_t i = 0; i < b.children.size(); ++i) colliders[size_t(b.children[i])].child = int(i);

    // Centre of mass: the volume-weighted centre of the solid colliders.
    float volume = 0;
    Vector3 com{0, 0, 0};
    for (int c : b.children) {
        const ColliderSlot& cs = colliders[size_t(c)];
        float v = Volume(cs.built);
        // Volumes 1 at x = 0 and 3 at x = 2 give (0 + 6) / 4 = 1.5. The sum is divided by the
        // total volume after the loop.
        com += v * FromBt(cs.local.getOrigin());
        volume += v;
    }
    b.com = volume > 0 ? com / volume : Vector3(0);
    // One collider lined up with the body needs no compound: the body takes its shape as it is,
    // which spares the compound's child-by-child collision work (most bodies are like this).
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = &emptyShape;
    // Only the rotation is tested. An offset does not matter, since the centre of mass of a single
    // collider with volume is its own centre, and that is where the body's origin lies. w near 1
    // or -1 means no turn.
    if (b.children.size() == 1 && std::fabs(colliders[size_t(b.children[0])].local.getRotation().w()) > 1.0f - 1e-6f) {
        shape = colliders[size_t(b.children[0])].shape.get();
    } else if (!b.children.empty()) {
        compound = std::make_unique<btCompoundShape>(true, int(b.children.size()));
        for (int c : b.children)
            compound->addChildShape(Shifted(colliders[size_t(c)].local, b.com), colliders[size_t(c)].shape.get());
        shape = compound.get();
    }

    bool kinematic = rb.isKinematic();
    // Bullet takes mass 0 to mean that forces and contacts do not move the body.
    float mass = kinematic ? 0.0f : rb.mass();
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (b.children.empty())
            inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a ball of half a metre
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    bool created = !b.body;
    if (created) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(s);
        b.body->setUserIndex2(int(ProxyKind::Body));
    } else {
        // The body gets its new shape before the old compound is freed by the assignment to
        // b.compound below.
        b.body->setCollisionShape(shape);
        b.body->setMassProps(mass, inertia);
    }
    b.compound = std::move(compound);
    btRigidBody& body = *b.body;
    body.updateInertiaTensor();
    // Bullet marks a body of mass 0 as static, so both flags are cleared before the kinematic one
    // is set; this also lets a body change back to dynamic.
    int cf = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) cf |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(cf);
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);  // gravity is ours; no gyroscopic terms
    // Bodies keep their own gravity so that useGravity can differ between them. The flag above
    // must be set before the body is added, or Bullet would give it the world's gravity.
    body.setGravity(rb.useGravity() && !kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
    RigidbodyConstraints k = rb.constraints();
    body.setLinearFactor(ToBt(FreeLinear(k)));
    body.setAngularFactor(ToBt(FreeAngular(k)));
    // The threshold is an energy per unit of mass, e = v * v / 2, while Bullet wants a speed:
    // 0.005 gives 0.1. The same number serves for turning, in radians per second.
    float sleep = std::sqrt(2.0f * rb.sleepThreshold());
    body.setSleepingThresholds(sleep, sleep);
    // No step length is -1, so the next ApplyForces is sure to set the damping.
    b.dampingFor[0] = b.dampingFor[1] = b.dampingFor[2] = -1;

    btTransform pose = PoseOf(*rb.transform()) * ComOffset(b.com);
    body.setWorldTransform(pose);
    // With both poses equal Bullet sees no movement from the old place to the new one, and so
    // derives no velocity from it.
    body.setInterpolationWorldTransform(pose);
    b.writtenVersion = rb.transform()->worldVersion();
    // Only a new body takes the component's stored velocities; a rebuilt one still has its own,
    // which are more recent. The factors remove motion along frozen axes.
    if (created) {
        body.setLinearVelocity(ToBt(rb.velocity_) * body.getLinearFactor());
        body.setAngularVelocity(ToBt(rb.angularVelocity_) * body.getAngularFactor());
    }
    b.layer = rb.gameObject()->layer;
    b.ownerObject = rb.gameObject()->GetObjectId().Packed();
    // A body without solid colliders is marked empty, and ShouldPair then refuses all its pairs.
    // It still moves under forces and gravity.
    b.flags = kProxyMoving | (kinematic ? 0 : kProxyDynamic) | (b.children.empty() ? kProxyEmpty : 0);
    dynamics.addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    ++bodiesInWorld;
    if (kinematic) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Awake after a rebuild, since a new shape or mass may have taken away what it rested on.
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
}

// For a transform that other code moved. The body jumps there with its velocity kept and sweeps
// nothing on the way; a sleeping one is woken so that it reacts to its new surroundings. The body
// must be in the world.
void PhysicsWorldImpl::TeleportBody(BodySlot& b) {
    btTransform pose = PoseOf(*b.rb->transform()) * ComOffset(b.com);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    if (b.flags & kProxyDynamic) b.body->activate(true);
    dynamics.updateSingleAabb(b.body.get());
    b.writtenVersion = b.rb->transform()->worldVersion();
}

// ---- step ----------------------------------------------------------------------------------------

void PhysicsWorldImpl::ApplyForces(float dt) {
    for (BodySlot& b : bodies) {
        if (!b.inWorld) continue;
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        bool dynamic = (b.flags & kProxyDynamic) != 0;
        b.movedByTarget = false;
        if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
            // Starts from the current pose, so a target for the position alone leaves the rotation
            // as it is, and the other way round.
            btTransform frame = PoseOf(*rb.transform());
            if (rb.hasMovePosition_) frame.setOrigin(ToBt(rb.movePosition_));
            if (rb.hasMoveRotation_) frame.setRotation(ToBt(rb.moveRotation_));
            btTransform pose = frame * ComOffset(b.com);
            // A kinematic body keeps its old pose as the interpolation start, so the step sees it
            // move there (and pushes what is in the way); a dynamic one is placed.
            body.setWorldTransform(pose);
            if (dynamic) {
                body.setInterpolationWorldTransform(pose);
                body.activate(true);
            }
            dynamics.updateSingleAabb(&body);
            rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
            // Makes WriteBack copy the pose to the transform even for a kinematic body, which it
            // would otherwise pass over.
            b.movedByTarget = true;
        }
        if (dynamic) {
            // The damping depends on the step length as well as the drags, and takes two powers to
            // work out, so it is set only when one of the three changes.
            if (b.dampingFor[0] != rb.drag() || b.dampingFor[1] != rb.angularDrag() || b.dampingFor[2] != dt) {
                body.setDamping(DampingFor(rb.drag(), dt), DampingFor(rb.angularDrag(), dt));
                b.dampingFor[0] = rb.drag();
                b.dampingFor[1] = rb.angularDrag();
                b.dampingFor[2] = dt;
            }
            // Turns the three kinds of push into one change of velocity. With mass 2 and dt 0.02,
            // an impulse of 10 adds 5 m/s and an acceleration of 3 adds 0.06 m/s. Plain forces go
            // to Bullet below, which integrates them during the step.
            Vector3 dv = rb.acceleration_ * dt + rb.impulse_ / rb.mass() + rb.velocityChange_;
            // Only the torque impulse depends on the inertia, here the inverse tensor in world
            // axes; the other two are changes of angular velocity already.
            btVector3 dw = body.getInvInertiaTensorWorld() * ToBt(rb.torqueImpulse_) +
                           ToBt(rb.angularAcceleration_ * dt + rb.angularVelocityChange_);
            bool push = false;
            if (dv != Vector3(0)) {
                body.setLinearVelocity(body.getLinearVelocity() + ToBt(dv) * body.getLinearFactor());
                push = true;
            }
            if (!dw.fuzzyZero()) {
                body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
                push = true;
            }
            if (rb.force_ != Vector3(0)) {
                body.applyCentralForce(ToBt(rb.force_));
                push = true;
            }
            if (rb.torque_ != Vector3(0)) {
                body.applyTorque(ToBt(rb.torque_));
                push = true;
            }
            // Bodies are woken only by a real push, so those at rest can stay asleep.
            if (push) body.activate(true);
            // Taken after the direct changes and before the solver runs; CarrierVelocity hands it
            // to the contact samples.
            b.preStepVelocity = FromBt(body.getLinearVelocity());
        }
        // Cleared for kinematic bodies too, so pushes given to one are dropped and do not burst
        // out when it becomes dynamic.
        rb.force_ = rb.acceleration_ = rb.impulse_ = rb.velocityChange_ = Vector3(0);
        rb.torque_ = rb.angularAcceleration_ = rb.torqueImpulse_ = rb.angularVelocityChange_ = Vector3(0);
    }
}

void PhysicsWorldImpl::WriteBack() {
    for (BodySlot& b : bodies) {
        if (!b.inWorld) continue;
        // Sleeping bodies are skipped, so their transforms keep their version and cost the next
        // Sync nothing.
        bool moved = ((b.flags & kProxyDynamic) && b.body->isActive()) || b.movedByTarget;
        b.movedByTarget = false;
        if (!moved) continue;
        btTransform frame = b.body->getWorldTransform() * ComOffset(-b.com);
        Transform* t = b.rb->transform();
        t->SetPositionAndRotation(FromBt(frame.getOrigin()), FromBt(frame.getRotation()));
        // Read after the write, so that Sync recognises this version as the engine's own and does
        // not teleport the body to where it already is.
        b.writtenVersion = t->worldVersion();
    }
}

void PhysicsWorldImpl::GatherContacts() {
    std::vector<ContactSample>& out = contacts.BeginStep();
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        // One manifold can cover several collider pairs when a side is a compound. Samples from
        // this index on belong to this manifold, so the search below need not look at earlier
        // ones.
        size_t first = out.size();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = ColliderAt(o0, pt.m_index0);
            Collider* c1 = ColliderAt(o1, pt.m_index1);
            if (!c0 || !c1) continue;
            bool trigger = c0->isTrigger() || c1->isTrigger();
            // A positive distance is a gap, as Bullet keeps points for shapes that are merely
            // close. Triggers count only from touching on, while solids are allowed a small gap so
            // that resting contact does not flicker.
            if (pt.getDistance() > (trigger ? 0.0f : kSolidContactSlop)) continue;
            const ColliderSlot& s0 = SlotOf(*c0);
            const ColliderSlot& s1 = SlotOf(*c1);
            // Children of a compound keep their own layers.
            if (!LayersCollide(s0.layer, s1.layer)) continue;
            ContactSample* sample = nullptr;
            for (size_t k = first; k < out.size(); ++k)
                if (out[k].a == c0 && out[k].b == c1) sample = &out[k];
            if (!sample) {
                // This can move the whole vector, so the sample is looked up again for every point
                // and no pointer is kept between them.
                ContactSample& n = out.emplace_back();
                n.a = c0;
                n.b = c1;
                n.trigger = trigger;
                auto carrier = [](const ColliderSlot& s) -> GameObject* {
                    if (s.ownerBody) return s.ownerBody->gameObject();
                    if (s.ownerController) return s.ownerController->gameObject();
                    return nullptr;
                };
                n.carrierA = carrier(s0);
                n.carrierB = carrier(s1);
                n.bodyA = s0.ownerBody;
                n.bodyB = s1.ownerBody;
                n.velocityA = CarrierVelocity(s0);
                n.velocityB = CarrierVelocity(s1);
                sample = &n;
            }
            // At most four points are kept per collider pair. Triggers get none, as they report
            // only that they overlap.
            if (!trigger && sample->pointCount < 4) {
                // The point lies midway between the two surfaces, and the normal points from the
                // second collider towards the first.
                sample->points[size_t(sample->pointCount++)] = {
                    FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), FromBt(pt.m_normalWorldOnB),
                    pt.getDistance()};
            }
        }
    }
}

// ---- PhysicsWorld ----------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(World& world) : WorldSystem(world), impl_(std::make_unique<PhysicsWorldImpl>(world)) {}

// Components may live longer than this system. With their slots at -1, a later RemoveCollider or
// RemoveBody does nothing instead of reaching into freed tables.
PhysicsWorld::~PhysicsWorld() {
    impl_->UnwatchAll();
    for (ColliderSlot& s : impl_->colliders)
        if (s.collider) s.collider->slot_ = -1;
    for (BodySlot& b : impl_->bodies)
        if (b.rb) b.rb->slot_ = -1;
}

// Forces must follow Sync, which creates the bodies they act on, and contacts must follow the
// step, which fills the manifolds. Zero substeps makes Bullet take a single step of exactly dt,
// without its own time accumulator.
void PhysicsWorld::OnFixedStep(float dt) {
    PhysicsWorldImpl& p = *impl_;
    p.Sync();
    p.ApplyForces(dt);
    p.dynamics.stepSimulation(dt, 0, dt);
    p.WriteBack();
    p.GatherContacts();
    p.contacts.FinishStep();
}

// Until OnSceneBuilt, removed colliders send no contact notifications, whatever the caller asks
// for.
void PhysicsWorld::OnSceneUnloading() { impl_->sceneUnloading = true; }

void PhysicsWorld::OnSceneBuilt(int) { impl_->sceneUnloading = false; }

const Vector3& PhysicsWorld::gravity() const noexcept { return impl_->gravity; }

void PhysicsWorld::SetGravity(const Vector3& value) {
    impl_->gravity = value;
    impl_->dynamics.setGravity(ToBt(value));
    for (BodySlot& b : impl_->bodies) {
        // Each body holds its own gravity, so the new value is handed on here. Sleeping ones are
        // woken, or they would hang where they rest. A body not yet in the world reads the value
        // in RebuildBody.
        if (!b.inWorld || !(b.flags & kProxyDynamic) || !b.rb->useGravity()) continue;
        b.body->setGravity(ToBt(value));
        b.body->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Also keeps the shifts below within the 32 bits of a mask.
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) {
        Log::Error(fmt::format("IgnoreLayerCollision: layers must be 0..31 (got {} and {})", layer1, layer2));
        return;
    }
    auto& m = impl_->layerMasks;
    if (ignore) {
        // Both halves change together, so the matrix stays symmetric: ignoring 3 and 5 clears bit
        // 5 in mask 3 and bit 3 in mask 5.
        m[size_t(layer1)] &= ~(1u << layer2);
        m[size_t(layer2)] &= ~(1u << layer1);
    } else {
        m[size_t(layer1)] |= 1u << layer2;
        m[size_t(layer2)] |= 1u << layer1;
    }
    // Existing pairs were made under the old matrix: pair everything again at the next sync.
    for (size_t i = 0; i < impl_->colliders.size(); ++i)
        if (impl_->colliders[i].collider) impl_->MarkColliderDirty(int(i));
    for (size_t i = 0; i < impl_->bodies.size(); ++i)
        if (impl_->bodies[i].rb) impl_->MarkBodyDirty(int(i));
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // An invalid layer reads as not ignored, while GetLayerCollisionMask gives it an empty mask.
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32) return false;
    return !impl_->LayersCollide(layer1, layer2);
}

uint32_t PhysicsWorld::GetLayerCollisionMask(int layer) const {
    return layer >= 0 && layer < 32 ? impl_->layerMasks[size_t(layer)] : 0u;
}

bool PhysicsWorld::queriesHitTriggers() const noexcept { return impl_->queriesHitTriggers; }

void PhysicsWorld::SetQueriesHitTriggers(bool value) { impl_->queriesHitTriggers = value; }

void PhysicsWorld::SyncTransforms() { impl_->Sync(); }

void PhysicsWorld::OnLayerChanged(GameObject& go) {
    // A layer belongs to its object alone: only the object's own colliders and body take it.
    for (auto& comp : go.components()) {
        // Marking is enough, since Place and RebuildBody read the layer afresh.
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->slot_ >= 0) impl_->MarkColliderDirty(c->slot_);
        if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->slot_ >= 0) impl_->MarkBodyDirty(rb->slot_);
    }
}

// Counts what the last Sync placed; newly added colliders are missing until the next one.
int PhysicsWorld::colliderCount() const { return impl_->placedColliders; }

int PhysicsWorld::bodyCount() const { return impl_->bodiesInWorld; }

void PhysicsWorld::AddCollider(Collider& collider) {
    // The slot check makes a repeated call harmless, here and in the five calls below.
    if (collider.slot_ < 0) impl_->AddCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool notify) {
    if (collider.slot_ >= 0) impl_->RemoveCollider(collider, notify);
}

void PhysicsWorld::ColliderChanged(Collider& collider) {
    if (collider.slot_ >= 0) impl_->MarkColliderDirty(collider.slot_);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.slot_ < 0) impl_->AddBody(body);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body.slot_ >= 0) impl_->RemoveBody(body);
}

void PhysicsWorld::BodyChanged(Rigidbody& body) {
    if (body.slot_ >= 0) impl_->MarkBodyDirty(body.slot_);
}

PhysicsWorld::Carrier PhysicsWorld::FindCarrier(const Collider& collider) {
    if (dynamic_cast<const CharacterController*>(&collider)) return {};
    // The nearest object above (or at) the collider with an enabled body or controller carries
    // it; on one object the body wins.
    for (const Transform* t = collider.transform(); t; t = t->GetParent()) {
        CharacterController* controller = nullptr;
        for (auto& comp : t->gameObject()->components()) {
            // A slot of -1 means the component is not registered and so carries nothing. A body
            // returns at once, while a controller is held back until the whole list is read, so
            // the order of components does not matter.
            if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && rb->slot_ >= 0) return {rb, nullptr};
            if (auto* cc = dynamic_cast<CharacterController*>(comp.get()); cc && cc->slot_ >= 0 && !controller)
                controller = cc;
        }
        if (controller) return {nullptr, controller};
    }
    // No carrier at all: Place treats the collider as static.
    return {};
}

}  // namespace engine

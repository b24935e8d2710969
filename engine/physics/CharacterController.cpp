#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;
// Distance kept back from a hit along the motion, so the next sweep starts clear of the surface.
constexpr float kBackOff = 0.001f;
constexpr float kTiny = 1e-10f;

// What a controller's sweeps and overlap tests may run into: solid colliders not carried by the
// controller itself, on layers that collide with its own.
struct Blockers {
    const PhysicsWorldImpl& impl;
    const ColliderSlot& self;

    bool MayBlock(const btCollisionObject* o) const {
        if (o == self.object.get()) return false;
        PhysicsWorldImpl::ProxyInfo info = impl.InfoOf(o);
        if (info.owner == self.ownerObject || (info.flags & (kProxyTrigger | kProxyEmpty))) return false;
        return impl.LayersCollide(self.layer, info.layer);
    }
    bool Blocks(const Collider* c) const {
        return c && !c->isTrigger() && impl.LayersCollide(self.layer, impl.SlotOf(*c).layer);
    }
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    Blockers blockers;
    btVector3 dir;
    btVector3 normal{0, 0, 0};
    bool hit = false;
    SweepCallback(const Blockers& b, const btVector3& d) : blockers(b), dir(d) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blockers.MayBlock(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        // Surfaces the motion runs along or away from do not stop it.
        if (n.dot(dir) > -1e-4f || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (!blockers.Blocks(blockers.impl.ColliderAt(r.m_hitCollisionObject, child))) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        normal = n;
        hit = true;
        return m_closestHitFraction;
    }
};

// Move-and-slide for one controller: an up pass (jump and step), a side pass sliding along walls,
// and a down pass (gravity and undoing the step) that stops on walkable ground and slides down
// ground that is too steep.
class Mover {
public:
    Mover(PhysicsWorldImpl& impl, ColliderSlot& slot, const CharacterController& cc)
        : impl_(impl),
          slot_(slot),
          blockers_{impl, slot},
          minWalkableY_(std::cos(math::Clamp(cc.slopeLimit(), 0.0f, 180.0f) * math::DEG2RAD)),
          stepOffset_(cc.stepOffset()) {}

    // Pushes the capsule out of anything it has come to overlap (a collider moved into it).
    void Recover(Vector3& pos) {
        for (int i = 0; i < 4; ++i) {
            slot_.probe->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
            float deepest = 1e-4f;
            btVector3 out(0, 0, 0);
            impl_.ForEachContact(
                *slot_.probe, [&](const btCollisionObject* o) { return blockers_.MayBlock(o); },
                [&](const btCollisionObject* other, int child, const btVector3& normal, float distance) {
                    if (-distance > deepest && blockers_.Blocks(impl_.ColliderAt(other, child))) {
                        deepest = -distance;
                        out = normal;
                    }
                });
            if (deepest <= 1e-4f) return;
            pos += FromBt(out) * (deepest + kBackOff);
        }
    }

    CollisionFlags Move(Vector3& pos, const Vector3& motion, bool allowStep, bool grounded, bool& landedTooSteep) {
        CollisionFlags flags = CollisionFlags::None;
        landedTooSteep = false;
        float vertical = motion.y;
        Vector3 side{motion.x, 0, motion.z};
        float step = allowStep && grounded && stepOffset_ > 0 && math::SqrMagnitude(side) > 1e-12f ? stepOffset_ : 0.0f;

        // Up: the upward part of the motion, then the step.
        float upward = std::max(vertical, 0.0f);
        float rise = upward + step;
        float risen = 0;
        if (rise > 0) {
            Hit h = Sweep(pos, pos + Vector3(0, rise, 0));
            risen = h.hit ? std::max(0.0f, h.fraction * rise - kBackOff) : rise;
            pos.y += risen;
            if (h.hit && upward > 0 && risen < upward) flags |= CollisionFlags::Above;
        }
        float stepped = std::max(0.0f, risen - upward);

        // Side: slide along what is hit, walkable ground by its slope, walls horizontally.
        Slide(pos, side, [&](const Hit& h, Vector3& left) {
            if (h.normal.y >= minWalkableY_) {
                left -= h.normal * glm::dot(left, h.normal);
            } else {
                flags |= CollisionFlags::Sides;
                Vector3 wall{h.normal.x, 0, h.normal.z};
                wall = math::SqrMagnitude(wall) > 1e-8f ? glm::normalize(wall) : h.normal;
                left -= wall * glm::dot(left, wall);
            }
            return glm::dot(left, side) > 0;  // into a corner: stop rather than turn back
        });

        // Down: the downward part of the motion and the step taken on the way up.
        Slide(pos, Vector3(0, -(std::max(-vertical, 0.0f) + stepped), 0), [&](const Hit& h, Vector3& left) {
            if (h.normal.y > 1e-3f) flags |= CollisionFlags::Below;
            if (h.normal.y >= minWalkableY_) return false;  // standing on it
            if (stepped > 0 && h.normal.y > 1e-3f) landedTooSteep = true;
            left -= h.normal * glm::dot(left, h.normal);  // too steep: slide down along it
            return true;
        });
        return flags;
    }

private:
    struct Hit {
        bool hit = false;
        float fraction = 1;
        Vector3 normal{0, 0, 0};
    };

    Hit Sweep(const Vector3& from, const Vector3& to) {
        Vector3 d = to - from;
        if (math::SqrMagnitude(d) <= kTiny) return {};
        SweepCallback cb(blockers_, ToBt(glm::normalize(d)));
        impl_.dynamics.convexSweepTest(slot_.sweepShape.get(), btTransform(btQuaternion::getIdentity(), ToBt(from)),
                                       btTransform(btQuaternion::getIdentity(), ToBt(to)), cb);
        if (!cb.hit) return {};
        return {true, cb.m_closestHitFraction, math::Normalized(FromBt(cb.normal))};
    }

    // Moves along `motion`, and on each hit (up to a few) lets onHit(hit, leftover) turn the
    // leftover motion; it returns false to stop there.
    template <class OnHit>
    void Slide(Vector3& pos, Vector3 remaining, OnHit&& onHit) {
        for (int i = 0; i < kSlideIterations && math::SqrMagnitude(remaining) > kTiny; ++i) {
            Hit h = Sweep(pos, pos + remaining);
            if (!h.hit) {
                pos += remaining;
                return;
            }
            Vector3 left = Advance(pos, remaining, h.fraction);
            if (!onHit(h, left)) return;
            remaining = left;
        }
    }

    // Moves up to a hit (kept back a little); returns the part of the motion left over.
    static Vector3 Advance(Vector3& pos, const Vector3& motion, float fraction) {
        float len = math::Magnitude(motion);
        Vector3 dir = motion / len;
        float moved = std::max(0.0f, fraction * len - kBackOff);
        pos += dir * moved;
        return dir * (len - moved);
    }

    PhysicsWorldImpl& impl_;
    ColliderSlot& slot_;
    Blockers blockers_;
    float minWalkableY_;
    float stepOffset_;
};

}  // namespace

CollisionFlags CharacterController::Move(const Vector3& motion) {
    if (!inPhysicsWorld()) {
        Log::Warning("CharacterController.Move called on inactive controller", this);
        return CollisionFlags::None;
    }
    PhysicsWorldImpl& p = world().GetSystem<PhysicsWorld>().impl();
    p.Sync();
    ColliderSlot& slot = p.SlotOf(*this);
    if (!slot.placed || math::Magnitude(motion) < minMoveDistance_) {
        velocity_ = Vector3(0);
        return CollisionFlags::None;
    }
    Vector3 start = slot.built.center;
    Vector3 pos = start;
    Mover mover(p, slot, *this);
    mover.Recover(pos);
    Vector3 recovered = pos;
    bool tooSteep = false;
    CollisionFlags flags = mover.Move(pos, motion, true, isGrounded(), tooSteep);
    if (tooSteep) {
        // The step carried it onto ground it may not stand on: walk without stepping instead.
        pos = recovered;
        flags = mover.Move(pos, motion, false, isGrounded(), tooSteep);
    }

    Vector3 delta = pos - start;
    Transform* t = transform();
    t->SetPosition(t->GetPosition() + delta);
    slot.built.center = pos;
    slot.version = t->worldVersion();
    slot.object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(pos)));
    p.dynamics.updateSingleAabb(slot.object.get());

    float dt = Time().deltaTime;
    velocity_ = dt > 0 ? delta / dt : Vector3(0);
    collisionFlags_ = flags;
    return flags;
}

ColliderGeometry CharacterController::GetWorldGeometry() const {
    Vector3 scale;
    ColliderGeometry g = BaseGeometry(ColliderShape::Capsule, scale);
    // The capsule stays upright whatever the object's rotation.
    g.rotation = Quaternion{1, 0, 0, 0};
    g.axis = 1;
    g.radius = radius_ * std::max(scale.x, scale.z);
    g.height = std::max(height_ * scale.y, 2.0f * g.radius);
    return g;
}

void CharacterController::SetHeight(float value) {
    height_ = std::fabs(value);
    MarkShapeChanged();
}

void CharacterController::SetRadius(float value) {
    radius_ = std::fabs(value);
    MarkShapeChanged();
}

void CharacterController::SetSkinWidth(float value) {
    skinWidth_ = std::max(1e-4f, value);
    MarkShapeChanged();
}

void CharacterController::SetStepOffset(float value) { stepOffset_ = std::max(0.0f, value); }

void CharacterController::SetSlopeLimit(float degrees) { slopeLimit_ = math::Clamp(degrees, 0.0f, 180.0f); }

void CharacterController::SetMinMoveDistance(float value) { minMoveDistance_ = std::max(0.0f, value); }

}  // namespace engine

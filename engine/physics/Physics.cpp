/*
 * Answers ray, sphere-sweep and overlap queries against a world's colliders. Most entry points
 * check their input, bring the physics world up to date through Prepared, and run a Bullet query
 * whose callback filters by layer and trigger choice and keeps the wanted hits. Rays share one
 * filtering callback and differ in what Keep stores; overlaps share one routine and differ in
 * shape and in where ColliderSink puts the results. Sweeps and overlaps reuse query shapes held by
 * the physics world, so each call sets the size before use. Gravity, layer and sync calls are
 * passed on to PhysicsWorld.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Sync runs before the query, so changes made by code since the last step are taken into account.
PhysicsWorldImpl& Prepared(World& world) {
    PhysicsWorldImpl& p = world.GetSystem<PhysicsWorld>().impl();
    p.Sync();
    return p;
}

// Which colliders a query reports: by layer mask and trigger choice.
struct QueryFilter {
    const PhysicsWorldImpl& impl;
    uint32_t mask;
    bool triggers;

    // The trigger choice is settled once here; UseGlobal takes the world's queriesHitTriggers
    // setting at the time of the query.
    QueryFilter(const PhysicsWorldImpl& p, uint32_t layerMask, QueryTriggerInteraction q)
        : impl(p),
          mask(layerMask),
          triggers(q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && p.queriesHitTriggers)) {}

    bool Accepts(const Collider* c) const {
        if (!c) return false;
        // Bit n of the mask stands for layer n: mask 4 (binary 100) lets through layer 2 alone.
        // The layer is read from the physics world's slot for the collider, not from its object.
        return ((mask >> impl.SlotOf(*c).layer) & 1u) && (triggers || !c->isTrigger());
    }
    // Broadphase pre-check; a body's children are checked one by one on a hit.
    bool MayPass(const btBroadphaseProxy* proxy) const {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A standalone collider can be judged completely here. For a body the user index selects
        // its entry in bodies, and just the empty ones are refused, as its children may differ in
        // layer and trigger setting.
        if (ProxyKind(o->getUserIndex2()) == ProxyKind::Collider) return Accepts(impl.ColliderAt(o, -1));
        return !(impl.bodies[size_t(o->getUserIndex())].flags & kProxyEmpty);
    }
    Collider* Hit(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) const {
        // For a compound shape Bullet reports the child's index in m_triangleIndex; -1 means no
        // child was named. A failed lookup gives null, which Accepts refuses.
        Collider* c = impl.ColliderAt(o, info ? info->m_triangleIndex : -1);
        return Accepts(c) ? c : nullptr;
    }
};

// A ray's start and end, or false for an empty ray.
bool RayEnds(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from, btVector3& to,
             float& length) {
    float d = math::Magnitude(direction);
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(d > 1e-12f) || !(maxDistance > 0)) return false;
    // The cap also turns an infinite distance into a finite end point.
    length = std::min(maxDistance, kMaxQueryDistance);
    from = ToBt(origin);
    // The direction need not be unit length: (0, 0, 5) with a distance of 10 ends 10 metres along
    // z, not 50.
    to = ToBt(origin + direction / d * length);
    return true;
}

// Ray callbacks: the filter and the normal here, what to keep in Keep.
struct FilteredRay : btCollisionWorld::RayResultCallback {
    QueryFilter filter;
    explicit FilteredRay(const QueryFilter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayPass(proxy); }
    // The returned fraction is the limit beyond which Bullet may skip hits. It stays at its
    // starting value unless Keep lowers m_closestHitFraction, so the subclass decides whether
    // farther hits are still reported.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // A ray that starts inside a volume does not hit it.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        Collider* c = filter.Hit(r.m_collisionObject, r.m_localShapeInfo);
        if (!c) return m_closestHitFraction;
        Keep(c, r.m_hitFraction, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace));
        return m_closestHitFraction;
    }
    virtual void Keep(Collider* c, float fraction, const btVector3& normal) = 0;
};

struct ClosestRay final : FilteredRay {
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    using FilteredRay::FilteredRay;
    // Lowering the limit with each nearer hit shortens the rest of the search. On a tie the first
    // hit stays.
    void Keep(Collider* c, float fraction, const btVector3& n) override {
        if (fraction >= m_closestHitFraction) return;
        m_closestHitFraction = fraction;
        collider = c;
        normal = n;
    }
};

// Every hit of a ray, the nearest one per collider.
struct AllRay final : FilteredRay {
    struct Entry {
        Collider* collider;
        float fraction;
        btVector3 normal;
    };
    std::vector<Entry>& hits;
    AllRay(const QueryFilter& f, std::vector<Entry>& out) : FilteredRay(f), hits(out) {}
    // Leaves m_closestHitFraction alone, since lowering it would hide colliders behind the nearest
    // one. If a collider arrives at 0.6 and again at 0.4, its entry becomes the one at 0.4.
    void Keep(Collider* c, float fraction, const btVector3& n) override {
        auto it = std::find_if(hits.begin(), hits.end(), [c](const Entry& e) { return e.collider == c; });
        if (it == hits.end())
            hits.push_back({c, fraction, n});
        else if (fraction < it->fraction)
            *it = {c, fraction, n};
    }
};

struct ClosestCast : btCollisionWorld::ConvexResultCallback {
    QueryFilter filter;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    explicit ClosestCast(const QueryFilter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayPass(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Colliders the shape overlaps where it starts are not hit.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        Collider* c = filter.Hit(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!c || r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        // Despite the field's name, Bullet gives this point in world space for a convex sweep.
        point = r.m_hitPointLocal;
        return r.m_hitFraction;
    }
};

// Distinct colliders into a caller's buffer, or a vector when there is one.
class ColliderSink {
public:
    explicit ColliderSink(std::span<Collider*> buffer) : buffer_(buffer) {}
    explicit ColliderSink(std::vector<Collider*>& out) : vector_(&out) {}
    void Add(Collider* c) {
        if (vector_) {
            // One collider can be reported for several contact points, hence the search before
            // adding.
            if (std::find(vector_->begin(), vector_->end(), c) == vector_->end()) vector_->push_back(c);
            return;
        }
        // Once the buffer is full further colliders are dropped, so a count equal to the buffer's
        // size may mean that more were overlapping. An empty buffer gives 0.
        if (count_ >= buffer_.size() || std::find(buffer_.begin(), buffer_.begin() + long(count_), c) != buffer_.begin() + long(count_))
            return;
        buffer_[count_++] = c;
    }
    int count() const { return vector_ ? int(vector_->size()) : int(count_); }

private:
    std::span<Collider*> buffer_;
    // Null selects the caller's buffer; otherwise buffer_ and count_ are unused.
    std::vector<Collider*>* vector_ = nullptr;
    size_t count_ = 0;
};

// The query object and the shape belong to the physics world and are shared between calls, so one
// overlap must finish before another starts on the same world. The shape must be sized before the
// call.
int Overlap(World& world, btConvexShape& shape, const btTransform& pose, uint32_t mask, QueryTriggerInteraction q,
            ColliderSink& sink) {
    PhysicsWorldImpl& p = Prepared(world);
    p.queryObject.setCollisionShape(&shape);
    p.queryObject.setWorldTransform(pose);
    QueryFilter filter(p, mask, q);
    p.ForEachContact(
        p.queryObject, [&](const btCollisionObject* o) { return filter.MayPass(o->getBroadphaseHandle()); },
        [&](const btCollisionObject* other, int child, const btVector3&, float) {
            // Resolved and filtered per child, because the first check lets a body through without
            // looking at its children.
            Collider* c = p.ColliderAt(other, child);
            if (filter.Accepts(c)) sink.Add(c);
        });
    return sink.count();
}

int OverlapSphereInto(World& world, const Vector3& center, float radius, uint32_t mask, QueryTriggerInteraction q,
                      ColliderSink& sink) {
    // Refuses negative and NaN radii. Zero is allowed and raised to 0.0001 below, which makes the
    // query a test of a single point.
    if (!(radius >= 0)) return 0;
    PhysicsWorldImpl& p = world.GetSystem<PhysicsWorld>().impl();
    p.querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
    return Overlap(world, p.querySphere, ToBt(Quaternion{1, 0, 0, 0}, center), mask, q, sink);
}

int OverlapBoxInto(World& world, const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation,
                   uint32_t mask, QueryTriggerInteraction q, ColliderSink& sink) {
    PhysicsWorldImpl& p = world.GetSystem<PhysicsWorld>().impl();
    // The shared box is resized through its scaling. Half sizes lose their sign and get a small
    // minimum, so (2, -1, 0) becomes (2, 1, 0.0001) and a flat box still has some thickness.
    p.queryBox.setLocalScaling(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return Overlap(world, p.queryBox, ToBt(glm::normalize(orientation), center), mask, q, sink);
}

// The fraction runs along the segment from start to end, whose length is `length`: 0.25 of a 40
// metre ray is a hit at 10 metres.
void FillHit(RaycastHit& hit, Collider* c, const btVector3& from, const btVector3& to, float fraction, float length,
             const btVector3& normal) {
    hit.collider = c;
    hit.point = FromBt(from.lerp(to, fraction));
    hit.normal = math::Normalized(FromBt(normal));
    hit.distance = fraction * length;
}

}  // namespace

// Looked up when asked, not stored at the time of the hit, so it gives the collider's present
// body, or null once the collider is gone.
Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.Get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c ? c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? c->gameObject() : nullptr;
}

// On a miss `hit` is left as it was, so read it after a true result. The ray is checked first,
// which spares an empty one the sync.
bool Physics::Raycast(World& world, const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    btVector3 from, to;
    float length = 0;
    if (!RayEnds(origin, direction, maxDistance, from, to, length)) return false;
    PhysicsWorldImpl& p = Prepared(world);
    ClosestRay cb(QueryFilter(p, layerMask, triggers));
    p.dynamics.rayTest(from, to, cb);
    if (!cb.collider) return false;
    FillHit(hit, cb.collider, from, to, cb.m_closestHitFraction, length, cb.normal);
    return true;
}

bool Physics::Raycast(World& world, const Vector3& origin, const Vector3& direction, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(world, origin, direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, const Vector3& origin, const Vector3& direction,
                                            float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    btVector3 from, to;
    float length = 0;
    if (!RayEnds(origin, direction, maxDistance, from, to, length)) return out;
    PhysicsWorldImpl& p = Prepared(world);
    std::vector<AllRay::Entry> hits;
    AllRay cb(QueryFilter(p, layerMask, triggers), hits);
    p.dynamics.rayTest(from, to, cb);
    // Bullet reports hits in the order it visits objects, not by distance.
    std::sort(hits.begin(), hits.end(), [](const AllRay::Entry& a, const AllRay::Entry& b) { return a.fraction < b.fraction; });
    out.resize(hits.size());
    for (size_t i = 0; i < hits.size(); ++i) FillHit(out[i], hits[i].collider, from, to, hits[i].fraction, length, hits[i].normal);
    return out;
}

int Physics::RaycastNonAlloc(World& world, const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    // The nearest hits in order: a ray into the buffer with insertion by distance.
    btVector3 from, to;
    float length = 0;
    if (results.empty() || !RayEnds(origin, direction, maxDistance, from, to, length)) return 0;
    PhysicsWorldImpl& p = Prepared(world);
    struct Into final : FilteredRay {
        std::span<RaycastHit> out;
        btVector3 from, to;
        float length;
        size_t count = 0;
        Into(const QueryFilter& f, std::span<RaycastHit> o, const btVector3& a, const btVector3& b, float l)
            : FilteredRay(f), out(o), from(a), to(b), length(l) {}
        // Keeps out[0, count) sorted by distance with one entry per collider. The limit is not
        // lowered, so nearer hits that arrive late can still push farther ones out.
        void Keep(Collider* c, float fraction, const btVector3& n) override {
            float d = fraction * length;
            auto begin = out.begin();
            auto end = out.begin() + long(count);
            if (auto same = std::find_if(begin, end, [c](const RaycastHit& h) { return h.collider == c; }); same != end) {
                if (same->distance <= d) return;
                // Closing the gap first lets the nearer hit be inserted like a new one, without
                // counting the collider twice.
                std::move(same + 1, end, same);  // drop the farther hit of this collider
                --count;
                end = out.begin() + long(count);
            }
            auto at = std::find_if(begin, end, [d](const RaycastHit& h) { return h.distance > d; });
            // The end of the buffer is reached when it is full and holds nothing farther. With
            // room left, `at` is the first free slot and the hit is appended there.
            if (at == out.end()) return;
            if (count < out.size()) ++count;
            // Shifts the farther hits one place back. In a full buffer holding 2, 5 and 9, a hit
            // at 4 moves 5 over 9 and gives 2, 4, 5.
            std::move_backward(at, out.begin() + long(count) - 1, out.begin() + long(count));
            FillHit(*at, c, from, to, fraction, length, n);
        }
    } cb(QueryFilter(p, layerMask, triggers), results, from, to, length);
    p.dynamics.rayTest(from, to, cb);
    return int(cb.count);
}

bool Physics::SphereCast(World& world, const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    btVector3 from, to;
    float length = 0;
    // Unlike the overlap query, a zero radius is refused here.
    if (!(radius > 0) || !RayEnds(origin, direction, maxDistance, from, to, length)) return false;
    PhysicsWorldImpl& p = Prepared(world);
    p.querySphere.setUnscaledRadius(radius);
    ClosestCast cb(QueryFilter(p, layerMask, triggers));
    // Both poses have the same rotation, so the sweep is a pure translation of the sphere's
    // centre.
    btTransform a(btQuaternion::getIdentity(), from);
    btTransform b(btQuaternion::getIdentity(), to);
    p.dynamics.convexSweepTest(&p.querySphere, a, b, cb);
    if (!cb.collider) return false;
    hit.collider = cb.collider;
    // FillHit does not fit here: interpolating along the path would give the sphere's centre at
    // impact, not the touching point.
    hit.point = FromBt(cb.point);
    hit.normal = math::Normalized(FromBt(cb.normal));
    // How far the centre travels before touching, not the distance to the point. A sphere of
    // radius 0.5 sent straight at a wall 10 metres away reports about 9.5.
    hit.distance = cb.m_closestHitFraction * length;
    return true;
}

std::vector<Collider*> Physics::OverlapSphere(World& world, const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    ColliderSink sink(out);
    OverlapSphereInto(world, center, radius, layerMask, triggers, sink);
    return out;
}

// Returns how many entries at the front of `results` were written; the rest keep their old
// contents.
int Physics::OverlapSphereNonAlloc(World& world, const Vector3& center, float radius, std::span<Collider*> results,
                                   uint32_t layerMask, QueryTriggerInteraction triggers) {
    ColliderSink sink(results);
    return OverlapSphereInto(world, center, radius, layerMask, triggers, sink);
}

std::vector<Collider*> Physics::OverlapBox(World& world, const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    ColliderSink sink(out);
    OverlapBoxInto(world, center, halfExtents, orientation, layerMask, triggers, sink);
    return out;
}

// The buffer comes before the orientation here, unlike the argument order of OverlapBox.
int Physics::OverlapBoxNonAlloc(World& world, const Vector3& center, const Vector3& halfExtents,
                                std::span<Collider*> results, const Quaternion& orientation, uint32_t layerMask,
                                QueryTriggerInteraction triggers) {
    ColliderSink sink(results);
    return OverlapBoxInto(world, center, halfExtents, orientation, layerMask, triggers, sink);
}

bool Physics::CheckSphere(World& world, const Vector3& center, float radius, uint32_t layerMask,
                          QueryTriggerInteraction triggers) {
    // One slot is enough to tell none from some; further colliders find it full and are dropped.
    Collider* first[1] = {nullptr};
    ColliderSink sink{std::span<Collider*>(first)};
    return OverlapSphereInto(world, center, radius, layerMask, triggers, sink) > 0;
}

Vector3 Physics::gravity(World& world) { return world.GetSystem<PhysicsWorld>().gravity(); }

void Physics::SetGravity(World& world, const Vector3& value) { world.GetSystem<PhysicsWorld>().SetGravity(value); }

void Physics::IgnoreLayerCollision(World& world, int layer1, int layer2, bool ignore) {
    world.GetSystem<PhysicsWorld>().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(World& world, int layer1, int layer2) {
    return world.GetSystem<PhysicsWorld>().GetIgnoreLayerCollision(layer1, layer2);
}

// The casts and overlaps above already sync through Prepared, so they do not need this call first.
void Physics::SyncTransforms(World& world) { world.GetSystem<PhysicsWorld>().SyncTransforms(); }

}  // namespace engine

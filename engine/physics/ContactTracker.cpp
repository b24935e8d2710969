/*
 * Turns the touching pairs of one physics step into enter, stay and exit messages. The caller
 * fills the list from BeginStep, then FinishStep puts the samples in key order, merges them into
 * pairs and compares those with the sorted pairs kept from the step before. Messages go out after
 * the new pairs are in place, because handlers may call back into Remove and change them. SendSide
 * turns a stored pair into the view of one side and delivers it to the collider's object, then to
 * its carrier.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace engine {
namespace {

const char* MessageName(bool trigger, int message) {
    static const char* names[2][3] = {{"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"},
                                      {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"}};
    // The message number is the position in the Message enum (Enter 0, Stay 1, Exit 2), so the
    // enum and both rows must keep the same order.
    return names[trigger ? 1 : 0][message];
}

// Calls `fn` on every awake behaviour of an active object that is not being destroyed. Disabled
// behaviours hear contacts too, so a handler can enable its component in response. Indexing (not iterators) keeps the walk valid
// when a handler adds components.
template <class F>
void SendToObject(GameObject* go, const char* what, F&& fn) {
    // Null is normal here: SendSide passes it for a missing carrier.
    if (!go || !go->activeInHierarchy() || go->isDestroying()) return;
    for (size_t i = 0; i < go->components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go->components()[i].get());
        if (!b || !b->awakeCalled()) continue;
        try {
            fn(*b);
        } catch (const std::exception& e) {
            // Caught per behaviour, so one throwing handler does not keep the remaining ones from
            // hearing the message.
            Log::Error(fmt::format("Exception in {}: {}", what, e.what()), b);
        } catch (...) {
            Log::Error(fmt::format("Exception in {}: unknown", what), b);
        }
    }
}

}  // namespace

std::vector<ContactSample>& ContactTracker::BeginStep() {
    samples_.clear();
    return samples_;
}

// Expects side a to have the lower serial already, as FinishStep arranges. Both heard flags start
// false, and the raw pointers become Refs because the pair outlives the step.
ContactTracker::Pair ContactTracker::FromSample(const ContactSample& s) {
    Pair p;
    p.key = {s.a->serial(), s.b->serial(), s.trigger};
    p.a = s.a;
    p.b = s.b;
    p.carrierA = s.carrierA;
    p.carrierB = s.carrierB;
    p.bodyA = s.bodyA;
    p.bodyB = s.bodyB;
    p.velocityA = s.velocityA;
    p.velocityB = s.velocityB;
    p.pointCount = s.pointCount;
    p.points = s.points;
    return p;
}

// Binary search, valid because pairs_ stays sorted: FinishStep builds it in key order and erasing
// keeps that order. The pointer goes stale as soon as pairs_ changes.
ContactTracker::Pair* ContactTracker::Find(const Key& key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, const Key& k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::FinishStep() {
    // Side a is the collider made first, so the order does not depend on how the step found them.
    for (ContactSample& s : samples_) {
        if (s.a->serial() < s.b->serial()) continue;
        std::swap(s.a, s.b);
        std::swap(s.carrierA, s.carrierB);
        std::swap(s.bodyA, s.bodyB);
        std::swap(s.velocityA, s.velocityB);
        // The normal points from b towards a, so exchanging the sides reverses it.
        for (int i = 0; i < s.pointCount; ++i) s.points[size_t(i)].normal = -s.points[size_t(i)].normal;
    }
    // Sorted through an index: samples are large.
    order_.resize(samples_.size());
    for (size_t k = 0; k < samples_.size(); ++k) order_[k] = {Key{samples_[k].a->serial(), samples_[k].b->serial(), samples_[k].trigger}, k};
    std::sort(order_.begin(), order_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

    next_.clear();
    exits_.clear();
    enters_.clear();
    stays_.clear();
    // Both lists ascend by key, so one walk classifies the pairs. With old keys (1,2), (1,3) and
    // new keys (1,3), (2,4), the first exits, (1,3) carries on and (2,4) enters.
    size_t i = 0;
    for (size_t j = 0; j < order_.size();) {
        // Several manifolds of one pair (a body's compound) merge into one record.
        Pair cur = FromSample(samples_[order_[j].second]);
        // Bodies, carriers and velocities come from the first sample; the others add points until
        // four are held. Two samples of three points give three plus one.
        for (++j; j < order_.size() && order_[j].first == cur.key; ++j) {
            const ContactSample& more = samples_[order_[j].second];
            for (int k = 0; k < more.pointCount && cur.pointCount < 4; ++k) cur.points[size_t(cur.pointCount++)] = more.points[size_t(k)];
        }
        while (i < pairs_.size() && pairs_[i].key < cur.key) exits_.push_back(pairs_[i++]);
        if (i < pairs_.size() && pairs_[i].key == cur.key) {
            // Carrying the flags over is what makes a continuing pair a stay instead of a second
            // enter.
            cur.heardA = pairs_[i].heardA;
            cur.heardB = pairs_[i].heardB;
            ++i;
        }
        if (!cur.heardA || !cur.heardB)
            enters_.push_back(cur.key);
        else if (cur.key.trigger)
            stays_.push_back(cur.key);
        // Appended in key order, which keeps the list sorted for Find and for the next step's
        // walk.
        next_.push_back(cur);
    }
    while (i < pairs_.size()) exits_.push_back(pairs_[i++]);
    // Swapped before any message, so a handler that takes a collider away edits the current pairs.
    // The old list stays in next_ until the next step clears it.
    pairs_.swap(next_);

    // Handlers may disable or destroy colliders: every message re-checks that its pair still holds.
    for (const Pair& p : exits_) {
        if (p.heardA) SendSide(p, true, Message::Exit);
        if (p.heardB) SendSide(p, false, Message::Exit);
    }
    for (const Key& k : enters_) {
        for (bool toA : {true, false}) {
            Pair* p = Find(k);
            // Looked up again for each side, since side a's handler may have removed the pair. The
            // flag is set before sending: if that handler removes the collider, side a gets an
            // exit and side b, which heard no enter, gets none.
            if (!p || (toA ? p->heardA : p->heardB)) continue;
            (toA ? p->heardA : p->heardB) = true;
            // A copy, because a handler that erases pairs would leave the pointer and its contents
            // invalid during the send.
            Pair copy = *p;
            SendSide(copy, toA, Message::Enter);
        }
    }
    for (const Key& k : stays_) {
        for (bool toA : {true, false}) {
            Pair* p = Find(k);
            if (!p) break;
            Pair copy = *p;
            SendSide(copy, toA, Message::Stay);
        }
    }
}

void ContactTracker::Remove(const Collider& collider, bool notify) {
    uint64_t s = collider.serial();
    std::vector<Pair> gone;
    // The pairs are taken out before any exit is sent, so a handler that calls Remove again cannot
    // find them and send a second exit.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.key.lo != s && p.key.hi != s) return false;
        gone.push_back(p);
        return true;
    });
    if (!notify) return;
    for (const Pair& p : gone) {
        if (p.heardA) SendSide(p, true, Message::Exit);
        if (p.heardB) SendSide(p, false, Message::Exit);
    }
}

void ContactTracker::SendSide(const Pair& pair, bool toA, Message message) {
    Collider* self = (toA ? pair.a : pair.b).Get();
    Collider* other = (toA ? pair.b : pair.a).Get();
    if (!self || !other) return;
    GameObject* own = self->gameObject();
    GameObject* carrier = (toA ? pair.carrierA : pair.carrierB).Get();
    // When the collider sits on the carrier itself, dropping the carrier prevents the same object
    // from hearing the message twice.
    if (carrier == own) carrier = nullptr;
    const char* what = MessageName(pair.key.trigger, int(message));

    if (pair.key.trigger) {
        auto call = [&](Behaviour& b) {
            if (message == Message::Enter)
                b.OnTriggerEnter(*other);
            else if (message == Message::Stay)
                b.OnTriggerStay(*other);
            else
                b.OnTriggerExit(*other);
        };
        SendToObject(own, what, call);
        SendToObject(carrier, what, call);
        return;
    }
    if (message == Message::Stay) return;
    Collision c;
    c.collider = other;
    c.rigidbody = toA ? pair.bodyB : pair.bodyA;
    c.thisCollider = self;
    // Other side minus own side: with a at 2 m/s and b at -1 m/s along x, side a receives -3 and
    // side b receives 3.
    c.relativeVelocity = toA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    if (message == Message::Enter) {
        c.contactCount = pair.pointCount;
        for (int i = 0; i < pair.pointCount; ++i) {
            const ContactSample::Point& p = pair.points[size_t(i)];
            // The stored normal already points towards a, so it is negated for side b.
            c.contacts[size_t(i)] = {p.point, toA ? p.normal : -p.normal, p.separation, self, other};
        }
    }
    auto call = [&](Behaviour& b) {
        if (message == Message::Enter)
            b.OnCollisionEnter(c);
        else
            b.OnCollisionExit(c);
    };
    SendToObject(own, what, call);
    SendToObject(carrier, what, call);
}

}  // namespace engine

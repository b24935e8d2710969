// ContactTracker: the touching pairs of colliders from one physics step to the next, and the
// trigger and collision messages sent when they begin, go on and end. Internal to the physics
// world, which fills in each step's pairs.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

// One touching pair as the step found it.
struct ContactSample {
    struct Point {
        Vector3 point{0, 0, 0};
        Vector3 normal{0, 1, 0};  // from b towards a
        float separation = 0;
    };
    Collider* a = nullptr;
    Collider* b = nullptr;
    // Objects of the body or controller carrying each collider, when that is another object.
    GameObject* carrierA = nullptr;
    GameObject* carrierB = nullptr;
    Rigidbody* bodyA = nullptr;
    Rigidbody* bodyB = nullptr;
    Vector3 velocityA{0, 0, 0};
    Vector3 velocityB{0, 0, 0};
    bool trigger = false;
    int pointCount = 0;
    std::array<Point, 4> points{};
};

class ContactTracker {
public:
    // The (emptied) list this step's touching pairs go into.
    std::vector<ContactSample>& BeginStep();
    // Compares this step's pairs with the last step's and sends, in this order, the exits, the
    // enters and the stays, each ordered by the colliders' serials.
    void FinishStep();
    // Takes a collider out of its pairs; with `notify`, both sides of each pair that had heard the
    // enter hear the exit now.
    void Remove(const Collider& collider, bool notify);
    void Clear() { pairs_.clear(); }
    size_t pairCount() const noexcept { return pairs_.size(); }

private:
    enum class Message { Enter, Stay, Exit };
    struct Key {
        uint64_t lo = 0;
        uint64_t hi = 0;
        bool trigger = false;
        auto operator<=>(const Key&) const = default;
    };
    struct Pair {
        Key key;
        bool heardA = false;  // side a (and its carrier) has heard the enter
        bool heardB = false;
        Ref<Collider> a, b;
        Ref<GameObject> carrierA, carrierB;
        Ref<Rigidbody> bodyA, bodyB;
        Vector3 velocityA{0, 0, 0};
        Vector3 velocityB{0, 0, 0};
        int pointCount = 0;
        std::array<ContactSample::Point, 4> points{};
    };

    static Pair FromSample(const ContactSample& s);
    Pair* Find(const Key& key);
    // Sends one message of a pair to side a (`toA`) or side b.
    void SendSide(const Pair& pair, bool toA, Message message);

    std::vector<ContactSample> samples_;
    std::vector<std::pair<Key, size_t>> order_;  // samples_ by key
    std::vector<Pair> pairs_;  // sorted by key
    std::vector<Pair> next_;
    std::vector<Pair> exits_;
    std::vector<Key> enters_;
    std::vector<Key> stays_;
};

}  // namespace engine

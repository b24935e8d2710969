// World poses, world versions and the moved-transform log under any order of moves, reads and
// re-parentings. A move stops at a part of the tree that is stale already, so these check the cases
// where that could go wrong: a pose read under a parent that nobody read, a version that must rise
// though the mark stopped above it, a watched transform under stale parents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TransformLog.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// The world matrix worked out from the local values alone, the long way.
Matrix4 Composed(const Transform* t) {
    Matrix4 m = math::TRS(t->GetLocalPosition(), t->GetLocalRotation(), t->GetLocalScale());
    for (const Transform* p = t->GetParent(); p; p = p->GetParent())
        m = math::TRS(p->GetLocalPosition(), p->GetLocalRotation(), p->GetLocalScale()) * m;
    return m;
}

bool Near(const Matrix4& a, const Matrix4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::fabs(a[c][r] - b[c][r]) > 1e-3f * std::max(1.0f, std::fabs(b[c][r]))) return false;
    return true;
}

}  // namespace

// A figure nobody reads (as in a headless run): its bones are stale when the root moves again, yet
// every later read is right, and a bone read once then moved under a re-moved root is right too.
TEST(TransformTest, ReadsUnderStaleParentsGiveTheCurrentPose) {
    testing_support::TestWorld tw;
    Transform* root = tw->CreateGameObject("root")->transform();
    Transform* hip = tw->CreateGameObject("hip", root)->transform();
    Transform* hand = tw->CreateGameObject("hand", hip)->transform();
    hip->SetLocalPosition({0, 1, 0});
    hand->SetLocalPosition({1, 0, 0});
    for (int frame = 1; frame <= 3; ++frame) {
        root->SetPosition({float(frame), 0, 0});
        hip->SetLocalEulerAngles({0, 90.0f * float(frame), 0});
    }
    // Turned 270 degrees about y: the hand's +x points to +z.
    EXPECT_TRUE(Near(hand->LocalToWorldMatrix(), Composed(hand)));
    EXPECT_NEAR(hand->GetPosition().z, 1.0f, 1e-4f);

    // The root read alone (fresh), then the hip moved: the root's next move must still reach the hand.
    (void)root->GetPosition();
    (void)hand->GetPosition();
    hip->SetLocalPosition({0, 2, 0});
    uint64_t handVersion = hand->worldVersion();
    (void)root->GetPosition();
    root->SetPosition({10, 0, 0});
    EXPECT_GT(hand->worldVersion(), handVersion);
    EXPECT_TRUE(Near(hand->LocalToWorldMatrix(), Composed(hand)));
    EXPECT_NEAR(hand->GetPosition().x, 10.0f, 1e-4f);
}

// Many seeded runs of random moves, scales, turns, re-parentings (keeping the world pose or the
// local values), reads and drains over a small forest: every read matches the long way round, a
// transform whose world pose changed always shows a higher version, and the log lists every
// watched transform whose world pose changed since the last drain.
TEST(TransformTest, RandomMovesReadsAndReparentingsKeepPosesVersionsAndTheLogTrue) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        testing_support::TestWorld tw;
        Random rng(seed);
        constexpr int kCount = 9;
        std::vector<Transform*> ts;
        for (int i = 0; i < kCount; ++i) {
            // A chain of three, a branch, and loose ones, re-shuffled by the run.
            Transform* parent = i == 0 || i == 3 || i == 6 ? nullptr : ts[size_t(i == 5 ? 1 : i - 1)];
            ts.push_back(tw->CreateGameObject("t", parent)->transform());
        }
        TransformLog log;
        std::vector<bool> watched(kCount, false);
        for (int i = 0; i < kCount; ++i) {
            if (rng.Chance(0.5f)) continue;
            log.Watch(*ts[size_t(i)], i);
            watched[size_t(i)] = true;
        }
        // What each transform's world pose and version were when last looked at by the checks,
        // and what the watched ones were at the last drain.
        std::vector<Matrix4> seen(kCount), drained(kCount);
        std::vector<uint64_t> seenVersion(kCount);
        for (int i = 0; i < kCount; ++i) {
            seen[size_t(i)] = drained[size_t(i)] = Composed(ts[size_t(i)]);
            seenVersion[size_t(i)] = ts[size_t(i)]->worldVersion();
        }
        for (int step = 0; step < 300; ++step) {
            Transform* t = ts[size_t(rng.Range(0, kCount))];
            switch (rng.Range(0, 8)) {
                case 0: t->SetLocalPosition({rng.Range(-3.0f, 3.0f), rng.Range(-3.0f, 3.0f), rng.Range(-3.0f, 3.0f)}); break;
                case 1: t->SetLocalEulerAngles({rng.Range(-90.0f, 90.0f), rng.Range(-180.0f, 180.0f), 0}); break;
                case 2: t->SetLocalScale(Vector3(rng.Range(0.5f, 2.0f))); break;
                case 3: t->SetPosition({rng.Range(-3.0f, 3.0f), 0, rng.Range(-3.0f, 3.0f)}); break;
                case 4: {
                    Transform* parent = rng.Chance(0.25f) ? nullptr : ts[size_t(rng.Range(0, kCount))];
                    t->SetParent(parent, rng.Chance(0.5f));  // refused when it would make a cycle
                    break;
                }
                default: (void)t->GetPosition(); break;  // a reader that cleans what it reads
            }
            // Checked only now and then, so stale parts of the tree build up between checks.
            if (rng.Chance(0.2f)) {
                int i = rng.Range(0, kCount);
                Matrix4 truth = Composed(ts[size_t(i)]);
                uint64_t v = ts[size_t(i)]->worldVersion();
                if (!Near(truth, seen[size_t(i)])) {
                    EXPECT_GT(v, seenVersion[size_t(i)]) << "transform " << i;
                }
                EXPECT_GE(v, seenVersion[size_t(i)]);
                ASSERT_TRUE(Near(ts[size_t(i)]->LocalToWorldMatrix(), truth)) << "transform " << i << " at step " << step;
                seen[size_t(i)] = truth;
                seenVersion[size_t(i)] = v;
            }
            if (rng.Chance(0.1f)) {
                std::set<int> listed;
                log.Drain([&](Transform&, int key) { listed.insert(key); });
                for (int i = 0; i < kCount; ++i) {
                    if (!watched[size_t(i)]) continue;
                    Matrix4 truth = Composed(ts[size_t(i)]);
                    if (!Near(truth, drained[size_t(i)])) {
                        EXPECT_TRUE(listed.count(i)) << "watched " << i << " at step " << step;
                    }
                    drained[size_t(i)] = truth;
                }
            }
        }
        for (int i = 0; i < kCount; ++i)
            if (watched[size_t(i)]) log.Unwatch(*ts[size_t(i)]);
    }
}

/*
 * Checks which watched transforms TransformLog hands over after they move, in what order and under
 * which key. The fixture watches objects in a test world, and its Drain turns one pass over the
 * log into "name:key" strings. Draining empties the log, so each check covers only the moves made
 * since the drain before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TransformLog.h"
#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class TransformLogTest : public ::testing::Test {
protected:
    // The body runs before any member is destroyed, so the log and the world are both still usable
    // here. Objects destroyed during a test leave an empty Ref and are skipped, as their transform
    // can no longer be touched.
    ~TransformLogTest() override {
        for (const Ref<GameObject>& go : watched)
            if (go) log.Unwatch(*go->transform());
    }
    GameObject* Watched(const char* name, int key, Transform* parent = nullptr) {
        GameObject* go = tw->CreateGameObject(name, parent);
        log.Watch(*go->transform(), key);
        watched.push_back(go);
        return go;
    }
    // "name:key" of each transform the drain hands over.
    std::vector<std::string> Drain() {
        std::vector<std::string> out;
        log.Drain([&](Transform& t, int key) { out.push_back(t.gameObject()->name + ":" + std::to_string(key)); });
        return out;
    }

    testing_support::TestWorld tw;
    TransformLog log;
    std::vector<Ref<GameObject>> watched;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(TransformLogTest, ListsEachMovedTransformOnceInTheOrderOfItsFirstChange) {
    GameObject* root = tw->CreateGameObject("root");  // not watched
    GameObject* a = Watched("a", 1, root->transform());
    GameObject* b = Watched("b", 2, a->transform());
    GameObject* c = Watched("c", 3);
    // Being created or watched does not count as a move.
    EXPECT_TRUE(Drain().empty());

    c->transform()->SetPosition({1, 0, 0});
    root->transform()->SetLocalScale({2, 2, 2});  // reaches a and its child b
    c->transform()->SetPosition({2, 0, 0});
    b->transform()->SetLocalPosition({0, 1, 0});
    // c keeps the place of its first move although it moved again later. b was listed when the
    // root's change reached it, so its own move adds no second entry.
    EXPECT_EQ(Drain(), (Names{"c:3", "a:1", "b:2"}));
    EXPECT_TRUE(Drain().empty());

    // Re-parenting counts as a move.
    c->transform()->SetParent(b->transform());
    EXPECT_EQ(Drain(), (Names{"c:3"}));
}

TEST_F(TransformLogTest, SkipsDestroyedAndUnwatchedTransformsAndListsMovesMadeWhileDraining) {
    GameObject* a = Watched("a", 1);
    GameObject* b = Watched("b", 2);
    GameObject* c = Watched("c", 3);
    a->transform()->SetPosition({1, 0, 0});
    b->transform()->SetPosition({1, 0, 0});
    c->transform()->SetPosition({1, 0, 0});
    // The move of b is already in the log at this point; unwatching takes it out of the next
    // drain.
    log.Unwatch(*b->transform());
    log.Unwatch(*c->transform());
    tw->Destroy(c);
    tw.Frames(1);
    EXPECT_EQ(Drain(), (Names{"a:1"}));

    // Watched again under another key: its next move is listed, under that key.
    log.Watch(*b->transform(), 7);
    b->transform()->SetPosition({2, 0, 0});
    EXPECT_EQ(Drain(), (Names{"b:7"}));

    // A move made by the drain's own handler waits for the next drain.
    a->transform()->SetPosition({3, 0, 0});
    std::vector<std::string> first;
    log.Drain([&](Transform& t, int) {
        first.push_back(t.gameObject()->name);
        t.SetPosition({4, 0, 0});
    });
    // One call only: the move made inside the handler does not keep the same drain going, which
    // would otherwise never end.
    EXPECT_EQ(first, (Names{"a"}));
    EXPECT_EQ(Drain(), (Names{"a:1"}));
}

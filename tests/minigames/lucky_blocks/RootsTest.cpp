// Roots and the infection of their zone: the 70 % share, the break and its shrink, the return 15 s
// later, and the root manager bringing the roots up one after another.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/lucky_blocks/LuckyBlockZone.h"
#include "minigames/lucky_blocks/RootInWorld.h"
#include "minigames/lucky_blocks/RootManager.h"
#include "tests/support/TestWorld.h"

namespace {

using minigames::LuckyBlockZone;
using minigames::RootInWorld;
using minigames::RootManager;

class RootsTest : public ::testing::Test {
protected:
    // A zone with `count` hidden roots and the root manager (whose bring-up has nothing to do).
    void Build(int count) {
        tw->BeginBuild();
        engine::GameObject* zoneObject = tw->CreateGameObject("Zone");
        zoneObject->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        zone = zoneObject->AddComponent<LuckyBlockZone>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* go = tw->CreateGameObject("Root", zoneObject->transform());
            go->transform()->SetPosition({float(i), 0, 3});
            go->AddComponent<engine::MeshRenderer>();
            go->AddComponent<engine::BoxCollider>();
            RootInWorld* root = go->AddComponent<RootInWorld>();
            root->zone = zone;
            zone->rootsInZone.emplace_back(root);
            roots.push_back(root);
        }
        manager = tw->CreateGameObject("RootManager")->AddComponent<RootManager>();
        tw->EndBuild();
        tw.Frames(1);
    }
    void Break(RootInWorld* root) {
        for (int i = 0; i < root->maxHp; ++i) root->Damage(1);
    }

    testing_support::TestWorld tw;
    LuckyBlockZone* zone = nullptr;
    RootManager* manager = nullptr;
    std::vector<RootInWorld*> roots;
};

TEST_F(RootsTest, SevenOfTenInfectButSixDoNotAndThreeOfThreeInfect) {
    const struct {
        int roots;
        int firstInfectedAt;
    } cases[] = {{10, 7}, {3, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.roots);
        roots.clear();
        Build(k.roots);
        for (int i = 0; i < k.roots; ++i) {
            EXPECT_EQ(zone->IsOverInfected(), i >= k.firstInfectedAt) << i << " up";
            roots[size_t(i)]->Activate();
        }
        EXPECT_TRUE(zone->IsOverInfected());
        tw->Destroy(zone->gameObject());
        tw.Frames(1);
    }
}

TEST_F(RootsTest, AZoneWithoutRootsIsNeverInfected) {
    Build(0);
    zone->UpdateInfection();
    EXPECT_FALSE(zone->IsOverInfected());
}

TEST_F(RootsTest, RootsStartHiddenAndComeUpOneAfterAnotherWithinTheirWaits) {
    Build(3);
    for (RootInWorld* r : roots) {
        EXPECT_FALSE(r->shown());
        EXPECT_FALSE(r->GetComponent<engine::BoxCollider>()->enabled());
        manager->_allRoots.emplace_back(r);
    }
    manager->Start();  // again, now with the roots listed
    tw.Step(1.9f);
    EXPECT_FALSE(roots[0]->IsActive());
    tw.Step(3 * 15.0f);
    for (RootInWorld* r : roots) {
        EXPECT_TRUE(r->IsActive());
        EXPECT_TRUE(r->shown());
        EXPECT_TRUE(r->GetComponent<engine::BoxCollider>()->enabled());
    }
}

TEST_F(RootsTest, BreaksCountAtOnceTheZoneFollowsAfterTheShrinkAndRootsReturnAfterFifteenSeconds) {
    Build(10);
    for (RootInWorld* r : roots) r->Activate();
    ASSERT_TRUE(zone->IsOverInfected());

    Break(roots[0]);
    EXPECT_TRUE(roots[0]->IsBroken());
    EXPECT_FALSE(roots[0]->IsActive());  // down from the breaking hit
    tw.Step(0.6f);
    EXPECT_FALSE(roots[0]->shown());
    EXPECT_TRUE(zone->IsOverInfected());  // 9/10

    for (int i = 1; i < 4; ++i) Break(roots[size_t(i)]);
    EXPECT_TRUE(zone->IsOverInfected());  // recomputed when the shrinks end
    tw.Step(0.6f);
    EXPECT_FALSE(zone->IsOverInfected());  // 6/10

    // Root 0 broke 1.2 s ago; it is back 15 s after its shrink ended.
    tw.Step(13.5f);
    EXPECT_FALSE(roots[0]->IsActive());
    tw.Step(1.0f);
    EXPECT_TRUE(roots[0]->IsActive());
    EXPECT_EQ(roots[0]->_hp, 3);
    EXPECT_TRUE(roots[0]->shown());
    EXPECT_TRUE(zone->IsOverInfected());  // 7/10
}

TEST_F(RootsTest, AHitDuringTheShrinkIsIgnoredAndTheRootReturnsOnce) {
    Build(1);
    RootInWorld* root = roots[0];
    root->Damage(1);  // not up yet: nothing
    EXPECT_EQ(root->_hp, 3);
    root->Activate();
    Break(root);
    tw.Step(0.2f);
    root->Damage(1);  // shrinking
    EXPECT_EQ(root->_hp, 0);
    tw.Step(1.0f);
    root->Damage(1);  // hidden
    tw.Step(15.0f);
    ASSERT_TRUE(root->IsActive());
    root->Damage(1);
    EXPECT_EQ(root->_hp, 2);
    EXPECT_TRUE(tw.log().Contains("Root damage: 2 hp"));
    // Only one restore was waiting: the root stays as hit.
    tw.Step(16.0f);
    EXPECT_EQ(root->_hp, 2);
}

}  // namespace

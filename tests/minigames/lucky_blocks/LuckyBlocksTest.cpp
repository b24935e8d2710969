// Lucky blocks and their zones: the weighted kinds, the hit table, the roll and its reward, the
// fill of a zone, and the infected zone.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/platform/Json.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/SavesYG.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YG2Initializer.h"
#include "minigames/lucky_blocks/LuckyBlockInWorld.h"
#include "minigames/lucky_blocks/LuckyBlockManager.h"
#include "minigames/lucky_blocks/LuckyBlockZone.h"
#include "minigames/lucky_blocks/RootInWorld.h"
#include "tests/support/TestWorld.h"

namespace {

using minigames::LuckyBlockData;
using minigames::LuckyBlockDataPtr;
using minigames::LuckyBlockInWorld;
using minigames::LuckyBlockManager;
using minigames::LuckyBlockZone;

// Layer numbers, not masks: a mask is made by shifting, as in 1u << kGround. BuildZone gives both
// layers their names.
constexpr int kGround = 8;
constexpr int kBlockLayer = 11;

// A minimal creature with something to render. Its name matters, because the collection stores
// that name with "(Clone)" added.
engine::GameObject* Creature(engine::World& world, const char* name) {
    engine::GameObject* go = world.CreateGameObject(name);
    go->AddComponent<engine::MeshRenderer>();
    return go;
}

// Prefab for a block. The layer and the collider let the zone's overlap check find blocks already
// placed, and the renderer is what the infection test reads the material from.
engine::GameObject* Block(engine::World& world) {
    engine::GameObject* go = world.CreateGameObject("LuckyBlock");
    go->layer = kBlockLayer;
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<engine::BoxCollider>();
    go->AddComponent<LuckyBlockInWorld>();
    return go;
}

// Makes one kind of block with the given health and possible creatures. A single name makes the
// reward certain, which the tests of the saved collection rely on.
LuckyBlockDataPtr Kind(int health, std::vector<const char*> creatures) {
    auto data = std::make_shared<LuckyBlockData>();
    data->name = "Kind";
    data->health = health;
    data->prefab = Block;
    // The lambda keeps the bare pointer and not a copy of the text, so names must outlive the
    // kind; string literals do.
    for (const char* name : creatures)
        data->zumbrels.push_back([name](engine::World& w) { return Creature(w, name); });
    return data;
}

struct ZoneScene {
    LuckyBlockZone* zone = nullptr;
    LuckyBlockManager* manager = nullptr;
    // Gives null when the zone holds no block, so a failed fill can be caught by the caller before
    // it is used.
    LuckyBlockInWorld* FirstBlock() const {
        const auto& blocks = manager->Blocks(zone);
        return blocks.empty() ? nullptr : blocks.front().Get();
    }
};

// A ground plane, one zone (spawn box of `size` over the origin) and the manager, started.
ZoneScene BuildZone(testing_support::TestWorld& tw, LuckyBlockDataPtr kind, int target, engine::Vector3 size = {8, 1, 8}) {
    YG::YG2::StartUp(tw.world());
    // Naming comes before the scene is built, so code that looks a layer up by name finds the same
    // numbers that the masks below use.
    engine::Layers::SetLayerName(kGround, "Ground");
    engine::Layers::SetLayerName(kBlockLayer, LuckyBlockInWorld::kLayerName);
    ZoneScene scene;
    tw->BeginBuild();
    tw->CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
    engine::GameObject* ground = tw->CreateGameObject("Ground");
    ground->layer = kGround;
    // The box is one unit high and centred at -0.5, so its top face lies at height 0. A block
    // resting on it has its centre at 0.5.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({100, 1, 100});
    engine::GameObject* zoneObject = tw->CreateGameObject("Zone");
    zoneObject->transform()->SetPosition({0, 0.5f, 0});
    auto* box = zoneObject->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(true);
    scene.zone = zoneObject->AddComponent<LuckyBlockZone>();
    scene.zone->targetCount = target;
    // With a single entry of weight 1 each pick gives this kind, so the tests need not care about
    // the draw.
    scene.zone->entries = {{std::move(kind), 1}};
    // Both fields are bit masks. The first has just the ground's bit, for finding the floor; the
    // second has every other bit, so the floor does not count as an obstacle while blocks on layer
    // 11 do.
    scene.zone->groundLayer = 1u << kGround;
    scene.zone->overlapMask = ~(1u << kGround);
    scene.manager = tw->CreateGameObject("LuckyBlockManager")->AddComponent<LuckyBlockManager>();
    scene.manager->zones = {scene.zone};
    tw->EndBuild();
    // The zone is filled within this frame; callers read its blocks as soon as the scene is
    // returned.
    tw.Frames(1);
    return scene;
}

class LuckyBlocksTest : public ::testing::Test {
protected:
    void Build(LuckyBlockDataPtr kind, int target, engine::Vector3 size = {8, 1, 8}) {
        ZoneScene scene = BuildZone(tw, std::move(kind), target, size);
        zone = scene.zone;
        manager = scene.manager;
    }
    // Asks the manager anew at each call, so after a break and a refill it gives a living block
    // and not the destroyed one.
    LuckyBlockInWorld* FirstBlock() { return ZoneScene{zone, manager}.FirstBlock(); }

    testing_support::TestWorld tw;
    LuckyBlockZone* zone = nullptr;
    LuckyBlockManager* manager = nullptr;
};

TEST(LuckyBlockKinds, WeightsTwoZeroOneNeverPickTheMiddleAndTheTotalGivesTheLast) {
    auto a = Kind(3, {"A"}), b = Kind(3, {"B"}), c = Kind(3, {"C"});
    const std::vector<LuckyBlockZone::Entry> entries{{a, 2}, {b, 0}, {c, 1}};
    EXPECT_FLOAT_EQ(LuckyBlockZone::TotalWeight(entries), 3);
    // The weights are summed in order: the first kind covers 0 up to but not including 2, the
    // middle one covers nothing, and the last covers 2 to 3. A draw equal to the total, 3, still
    // gives the last kind instead of none.
    const struct {
        float r;
        LuckyBlockDataPtr expected;
    } cases[] = {{0, a}, {1.99f, a}, {2, c}, {2.5f, c}, {3, c}};
    for (const auto& k : cases) EXPECT_EQ(LuckyBlockZone::PickKind(entries, k.r), k.expected) << "r = " << k.r;
    EXPECT_EQ(LuckyBlockZone::PickKind({}, 0), nullptr);
    // An entry without a kind is passed over even with weight 5, and weight 0 cannot be picked, so
    // nothing remains to choose.
    EXPECT_EQ(LuckyBlockZone::PickKind({{nullptr, 5}, {b, 0}}, 0), nullptr);
}

TEST_F(LuckyBlocksTest, AFullZoneFillsOnTheGroundWithEveryBlockBoundToItsZone) {
    Build(Kind(3, {"Tuftle"}), 10);
    const auto& blocks = manager->Blocks(zone);
    ASSERT_EQ(blocks.size(), 10u);
    for (const auto& block : blocks) {
        EXPECT_EQ(block->Zone(), zone);
        EXPECT_EQ(block->_hp, 3);
        EXPECT_NEAR(block->transform()->GetPosition().y, 0.5f, 1e-3f);  // its bottom on the ground
    }
}

TEST_F(LuckyBlocksTest, AZoneWithRoomForOneMakesSixtyAttemptsForTenAndStops) {
    // The spawn box is a hundredth of a unit wide, so any second position overlaps the first block
    // and is refused until the attempts run out.
    Build(Kind(3, {"Tuftle"}), 10, {0.01f, 1, 0.01f});
    EXPECT_EQ(manager->Blocks(zone).size(), 1u);
    EXPECT_TRUE(tw.log().Contains("Zone Zone: Spawned only 1 of 10. Physics: 60 attempts used"));
    // Spawn returns the attempts used and not the blocks made: the zone is still full, so another
    // call for ten spends 60 again.
    EXPECT_EQ(manager->Spawn(zone, 10), 60);
}

TEST(LuckyBlockHits, HitsCountDownAndHealthZeroOrOneBreaksAtOnce) {
    const struct {
        int health;
        int hitsToBreak;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.health);
        // Each case gets a world of its own, so the block is made afresh with that case's health
        // and no roll carries over.
        testing_support::TestWorld tw;
        LuckyBlockInWorld* block = BuildZone(tw, Kind(k.health, {"Tuftle"}), 1).FirstBlock();
        ASSERT_NE(block, nullptr);
        block->Damage(0);  // nothing
        // Gives all hits but the last. With health 3 that is two hits, 3 to 2 to 1, without a
        // roll; with health 0 or 1 the loop does not run.
        for (int i = 1; i < k.hitsToBreak; ++i) {
            block->Damage(1);
            EXPECT_FALSE(block->_isRolling);
        }
        // Health 0 is raised to 1, so a block has at least one hit point before its last hit. The
        // expected value comes to 1 in all three cases.
        EXPECT_EQ(block->_hp, k.hitsToBreak == 1 ? std::max(1, k.health) : 1);
        block->Damage(1);
        EXPECT_TRUE(block->_isRolling);
        EXPECT_EQ(block->_hp, 0);
        block->Damage(1);  // during the roll: nothing
        EXPECT_EQ(block->_hp, 0);
    }
}

TEST_F(LuckyBlocksTest, TheRollSlowsFromAFiftiethToEightTenthsOfASecond) {
    Build(Kind(3, {"Tuftle"}), 1);
    LuckyBlockInWorld* block = FirstBlock();
    // Indexes 0 and 7 are the first and last of the roll's eight steps. The wait grows at each
    // step and ends sixteen times as long as it began.
    EXPECT_FLOAT_EQ(block->StepInterval(0), 0.05f);
    EXPECT_FLOAT_EQ(block->StepInterval(7), 0.8f);
    for (int i = 1; i < 8; ++i) EXPECT_GT(block->StepInterval(i), block->StepInterval(i - 1));
}

TEST_F(LuckyBlocksTest, ABrokenBlockRevealsSavesTheCloneNamePaysAndTheZoneRefills) {
    Build(Kind(1, {"Tuftle"}), 3);
    auto& saves = YG::YG2::saves;
    const int before = saves.playerData.balance;
    // Held through a Ref and not a plain pointer, because the block is destroyed during the roll's
    // end and the Ref then tests false.
    engine::Ref<LuckyBlockInWorld> block = FirstBlock();
    block->Damage(1);
    tw.Step(6.0f);  // eight steps (about 3 s) and the reveal
    EXPECT_FALSE(block);
    ASSERT_EQ(saves.playerData.collectedZumbrels, std::vector<std::string>{"Tuftle(Clone)"});
    const int paid = saves.playerData.balance - before;
    EXPECT_GE(paid, 15);
    EXPECT_LE(paid, 49);
    // The broken block has been replaced, which brings the zone back to its target of 3.
    EXPECT_EQ(manager->Blocks(zone).size(), 3u);

    // The same creature again pays but adds nothing to the collection.
    const int second = saves.playerData.balance;
    FirstBlock()->Damage(1);
    tw.Step(6.0f);
    EXPECT_EQ(saves.playerData.collectedZumbrels.size(), 1u);
    EXPECT_TRUE(tw.log().Contains("[LuckyBlockManager] Зумбрел уже найден: Tuftle(Clone)"));
    EXPECT_GE(saves.playerData.balance - second, 15);
}

TEST_F(LuckyBlocksTest, AQuitRightAfterTheRevealKeepsTheCreatureAndTheCoins) {
    Build(Kind(1, {"Tuftle"}), 1);
    tw.Step(1.0f);
    FirstBlock()->Damage(1);
    // Run to the frame of the award: the creature's save and the coins' save come in one frame.
    for (int i = 0; i < 600 && YG::YG2::saves.playerData.collectedZumbrels.empty(); ++i) tw.Frames(1);
    // The loop ends at the award or after 600 frames; this check tells the two apart, so a roll
    // that never pays fails here.
    ASSERT_FALSE(YG::YG2::saves.playerData.collectedZumbrels.empty());
    const int balance = YG::YG2::saves.playerData.balance;
    // No frame runs between the award and the quit, so the creature and the coins must reach the
    // stored text without the help of a later update.
    tw->Quit();
    auto json = engine::json::Parse(tw.prefs().GetString("YG2_SavesData"));
    ASSERT_TRUE(json);
    // The text is read into a fresh record, so the comparison is with what was stored and not with
    // the saves still in memory.
    YG::SavesYG stored;
    YG::SaveReadReport report;
    ASSERT_TRUE(YG::SaveJsonReader::Read(*json, stored, report));
    EXPECT_EQ(stored.playerData.collectedZumbrels, std::vector<std::string>{"Tuftle(Clone)"});
    EXPECT_EQ(stored.playerData.balance, balance);
}

TEST_F(LuckyBlocksTest, ABlockMadeInAnInfectedZoneKeepsTheNormalLookAndRefusesHits) {
    Build(Kind(1, {"Tuftle"}), 1);
    auto normal = std::make_shared<engine::Material>();
    auto infected = std::make_shared<engine::Material>();
    // Set by hand because this zone has no roots, and its state could not become infected by
    // counting them.
    zone->_isInfected = true;
    // A new block of the infected zone.
    engine::Ref<LuckyBlockInWorld> old = FirstBlock();
    // The manager is told first, which frees the block's place in a zone with a target of 1. The
    // object is then destroyed, and the next frame brings the replacement.
    manager->OnBlockDestroyed(old.Get());
    tw->Destroy(old->gameObject());
    tw.Frames(1);
    LuckyBlockInWorld* block = FirstBlock();
    ASSERT_NE(block, nullptr);
    block->normalBlockMaterial = normal;
    block->infectedBlockMaterial = infected;
    // The look is taken before the hit and compared after it, so a refused hit must leave the
    // material alone.
    const auto look = block->_renderer->sharedMaterial;
    // With health 1 a single accepted hit would start the roll, so an unchanged 1 proves the
    // refusal.
    block->Damage(1);
    EXPECT_EQ(block->_hp, 1);
    EXPECT_FALSE(block->_isRolling);
    EXPECT_EQ(block->_renderer->sharedMaterial, look);
    EXPECT_TRUE(tw.log().Contains("Зона заражена корнями! Блок не ломается."));

    // The next change of the zone's state restyles it.
    zone->_isInfected = false;
    zone->UpdateInfection();  // no roots: stays free, nothing to restyle
    EXPECT_EQ(block->_renderer->sharedMaterial, look);
}

}  // namespace

/*
 * Checks the weighted rarity pick with fixed rolls, then follows eggs from the spawner to the
 * belt, into the spawner's queue and out again. In the fixture the belt and the spawner sit on one
 * object and point at each other: a spawned egg goes onto the belt, and an arrived egg goes back
 * to the spawner, which keeps it under its item id for reuse. Two tests set the belt's speed to 0,
 * so that an egg's starting position alone decides whether it arrives.
 */
#include <gtest/gtest.h>

#include "singing_mode/spawning/ConveyorManager.h"
#include "singing_mode/spawning/UpgradableSpawner.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

TEST(SpawnerConfigTest, AWeightedPickTakesTheFirstRowWhoseRunningSumReachesTheRoll) {
    std::vector<RarityDropChance> rows{{Rarity::Common, 70}, {Rarity::Rare, 20}, {Rarity::Mythical, 10}};
    struct Row {
        float r;
        Rarity picked;
    } cases[] = {{0, Rarity::Common}, {70, Rarity::Common}, {70.01f, Rarity::Rare}, {100, Rarity::Mythical}};
    // The running sums are 70, 90 and 100. A roll of exactly 70 still belongs to Common, 70.01
    // passes it and falls to Rare, and 100 is reached only by the last row.
    for (const Row& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(SpawnerConfig::PickByChance(rows, Rarity::Epic, c.r), c.picked);
    }
    // With no rows to pick from, the result is the fallback given as the second argument.
    EXPECT_EQ(SpawnerConfig::PickByChance(std::vector<RarityDropChance>{}, Rarity::Epic, 0), Rarity::Epic);
    // When all weights are 0, the first row's sum of 0 already reaches a roll of 0, so Rare is
    // picked and not the fallback.
    std::vector<RarityDropChance> zero{{Rarity::Rare, 0}, {Rarity::Epic, 0}};
    engine::Random random(7);
    EXPECT_EQ(SpawnerConfig::GetRandomByChance(zero, Rarity::Common, random), Rarity::Rare);
    // A sum of -5 stays below a roll of 0, so no row matches and the fallback is returned.
    std::vector<RarityDropChance> negative{{Rarity::Rare, -5}};
    EXPECT_EQ(SpawnerConfig::PickByChance(negative, Rarity::Common, 0), Rarity::Common);
    SpawnerConfig empty;
    EXPECT_EQ(empty.GetRandomRarity(random), Rarity::Common);
    EXPECT_EQ(empty.GetRandomVariant(random), Variant::Default);
}

class SpawnerTest : public SingingFixture {
protected:
    void SetUp() override {
        SingingFixture::SetUp();
        legendary = MakeEgg(6, EggType::Legendary, 8000, 3000, 60, creature);
        mythic = MakeEgg(7, EggType::Mythical, 20000, 8000, 90, creature);
        auto config = std::make_shared<SpawnerConfig>();
        // The common egg holds all the weight, so an ordinary spawn gives it. The other two are
        // listed at weight 0, which leaves them findable when their kind has been announced.
        config->items = {{egg, 1}, {legendary, 0}, {mythic, 0}};
        tw->BeginBuild();
        engine::GameObject* beltObject = tw->CreateGameObject("Belt");
        belt = beltObject->AddComponent<ConveyorManager>();
        engine::GameObject* end = tw->CreateGameObject("End");
        end->transform()->SetPosition({0, 0, 10});
        belt->moveTarget = end->transform();
        belt->speed = 0.5f;
        spawner = beltObject->AddComponent<IntervalSpawner>();
        spawner->config = config;
        spawner->conveyorManager = belt;
        spawner->spawnRate = 5;
        // The link has to be set in both directions, since the belt needs the spawner to hand
        // arrived eggs back.
        belt->_spawner = spawner;
        tw->EndBuild();
    }
    std::shared_ptr<EggTemplate> legendary, mythic;
    ConveyorManager* belt = nullptr;
    IntervalSpawner* spawner = nullptr;
};

TEST_F(SpawnerTest, TheFirstEggComesOneIntervalInAndTheAnnouncedKindsGoFirstLegendaryBeforeMythic) {
    // With an interval of 5 seconds, nothing has come at 4.9, one egg at 5.1 and a second at 10.1.
    tw.Step(4.9f);
    EXPECT_EQ(belt->movableCount(), 0u);
    tw.Step(0.2f);
    EXPECT_EQ(belt->movableCount(), 1u);
    tw.Step(5.0f);
    EXPECT_EQ(belt->movableCount(), 2u);

    // Mythic is announced first on purpose, to show that the order of the spawns does not follow
    // the order of the announcements. Each announcement is good for one egg, so the third spawn is
    // an ordinary one.
    TextDisplayEvents::RaiseMythicEggCanBeSpawned(true);
    TextDisplayEvents::RaiseLegendaryEggCanBeSpawned(true);
    Egg* first = spawner->SpawnToPoint({1, 0, 0, 0});
    Egg* second = spawner->SpawnToPoint({1, 0, 0, 0});
    Egg* third = spawner->SpawnToPoint({1, 0, 0, 0});
    EXPECT_EQ(first->Data.EggType, EggType::Legendary);
    EXPECT_EQ(second->Data.EggType, EggType::Mythical);
    EXPECT_EQ(third->Data.EggType, EggType::Common);

    // A due kind the belt does not list spends its flag.
    spawner->config = std::make_shared<SpawnerConfig>(SpawnerConfig{{}, {}, {{egg, 1}}});
    spawner->CanLegendarySpawned(true);
    EXPECT_EQ(spawner->SpawnToPoint({1, 0, 0, 0}), nullptr);
    EXPECT_FALSE(spawner->canLegendarySpawned);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Egg not found in config!"));
}

TEST_F(SpawnerTest, AnEggArrivesOnlyStrictlyNearerThanTheThresholdAndLeavesForTheQueue) {
    belt->speed = 0;
    // The end stands at z = 10, so this egg is 0.05 away and arrives, while the one at 9.9 is
    // about 0.1 away and stays on the belt.
    Egg* near = Spawn<Egg>(egg, {0, 0, 9.95f});
    Egg* edge = Spawn<Egg>(egg, {0, 0, 9.9f});
    belt->AddMovable(*near);
    belt->AddMovable(*edge);
    tw->StepFrames(3);
    EXPECT_FALSE(belt->Holds(*near));
    EXPECT_FALSE(near->IsOnConveyor());
    EXPECT_FALSE(near->gameObject()->activeSelf());
    EXPECT_EQ(spawner->QueuedCount(near->GetItemID()), 1u);
    EXPECT_TRUE(belt->Holds(*edge));
}

TEST_F(SpawnerTest, QueuesAreBoundedAndNoSpawnTakesADestroyedEgg) {
    belt->speed = 0;
    spawner->maxQueuedPerId = 3;
    std::vector<Egg*> arrived;
    // Five eggs go into a queue bounded at three, so the two oldest are dropped and arrived[2] to
    // arrived[4] remain.
    for (int i = 0; i < 5; ++i) {
        Egg* e = Spawn<Egg>(egg, {0, 0, 10});
        spawner->ReturnEggToPool(*e);
        arrived.push_back(e);
    }
    tw.Frames(1);
    EXPECT_EQ(spawner->QueuedCount(arrived[4]->GetItemID()), 3u);

    // The oldest queued egg is stolen (destroyed) before the next spawn.
    std::string id = arrived[4]->GetItemID();
    tw->Destroy(arrived[2]->gameObject());
    tw.Frames(1);
    // The destroyed arrived[2] is passed over and the next living egg is handed out, switched on
    // again. One egg is then left in the queue.
    Egg* reused = spawner->SpawnToPoint({1, 0, 0, 0});
    ASSERT_NE(reused, nullptr);
    EXPECT_TRUE(reused->gameObject()->activeSelf());
    EXPECT_EQ(spawner->QueuedCount(id), 1u);
}

TEST_F(SpawnerTest, AnEggDestroyedOnTheBeltLeavesIt) {
    Egg* e = spawner->SpawnToPoint({1, 0, 0, 0});
    ASSERT_TRUE(belt->Holds(*e));
    // This egg leaves by destruction and not by reaching the end, so the belt has to drop it too,
    // or it would keep counting an object that is gone.
    tw->Destroy(e->gameObject());
    tw.Frames(1);
    EXPECT_EQ(belt->movableCount(), 0u);
}

}  // namespace
}  // namespace singing_test

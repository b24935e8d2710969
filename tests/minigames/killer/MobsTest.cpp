// Mobs and their spawner: the search radius, the bites, the deaths and their rewards, and the
// spawner's pace.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/pickups/Coin.h"
#include "foundation/save/YG2.h"
#include "hub_character/Entity.h"
#include "hub_character/Health.h"
#include "hub_character/Player.h"
#include "minigames/killer/Enemy.h"
#include "minigames/killer/KillerCore.h"
#include "minigames/killer/MobSpawner.h"
#include "scenes/prefabs/HubPlayer.h"
#include "tests/support/TestWorld.h"

namespace {

using minigames::Enemy;
using minigames::KillerCore;
using minigames::MobSpawner;

// Serves as the mob prefab: a function that builds a new mob in the world it is given, passed to
// Instantiate and to the spawner's lists. The entity, health and enemy are linked to each other
// here, and the coin is a factory as well.
engine::GameObject* Mob(engine::World& world) {
    engine::GameObject* go = world.CreateGameObject("Mob");
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    auto* enemy = go->AddComponent<Enemy>();
    enemy->_agent = agent;
    enemy->_coin = [](engine::World& w) {
        engine::GameObject* coin = w.CreateGameObject("KillerCoin");
        coin->AddComponent<foundation::Coin>();
        return coin;
    };
    auto* entity = go->AddComponent<hub::Entity>();
    entity->enemy = enemy;
    auto* health = go->AddComponent<hub::Health>();
    health->entity = entity;
    health->_enemy = enemy;
    return go;
}

class MobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        // These are static and shared by all mobs, so they would carry players of an earlier
        // test's world into this one. The time far in the past makes the list count as out of
        // date, so the first search refreshes it.
        Enemy::_allPlayers.clear();
        Enemy::_lastPlayerUpdateTime = -1e9;
        tw->BeginBuild();
        engine::GameObject* ground = tw->CreateGameObject("Ground");
        // The box is 1 m high, so a centre at -0.5 puts its top at height 0, where the players and
        // mobs are placed.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        tw->EndBuild();
    }
    void TearDown() override { KillerCore::HardLvl = 0; }

    hub::Player* Player(engine::Vector3 at) { return scenes::prefabs::BuildHubBot(tw.world(), at, 0); }
    Enemy* PlaceMob(engine::Vector3 at) {
        engine::GameObject* go = tw->Instantiate(Mob, at, engine::Quaternion{1, 0, 0, 0});
        return go->GetComponent<Enemy>();
    }
    static hub::Health& HealthOf(hub::Player* p) { return *dynamic_cast<hub::Health*>(p->health.Get()); }
    int Coins() const { return int(tw.world().FindObjectsOfType<foundation::Coin>().size()); }

    // Mutable so that the const helper Coins() can still ask it for the world.
    mutable testing_support::TestWorld tw;
};

TEST_F(MobsTest, APlayerExactlyTwentyMetresAwayIsIgnoredAndOneSlightlyNearerIsChased) {
    hub::Player* far = Player({20, 0, 0});
    hub::Player* near = Player({0, 0, -19.99f});
    const std::vector<engine::Ref<hub::Player>> list{far, near};
    // The radius is exclusive: 20 m is not nearer than 20 m, while 19.99 m is. The far player
    // comes first in the list, so order alone cannot explain the result.
    EXPECT_EQ(Enemy::Nearest(list, {0, 0, 0}, 20), near);
    EXPECT_EQ(Enemy::Nearest({far}, {0, 0, 0}, 20), nullptr);
    // Equal distances: the earlier one.
    hub::Player* twin = Player({0, 0, 19.99f});
    EXPECT_EQ(Enemy::Nearest({twin, near}, {0, 0, 0}, 20), twin);
}

TEST_F(MobsTest, AMobInRangeBitesOnItsFirstFrameThenEveryOneAndAHalfSeconds) {
    hub::Player* p = Player({0, 0, 1.5f});
    Enemy* mob = PlaceMob({0, 0, 0});
    // The player stands 1.5 m away, within reach, so the first bite of 10 lands without waiting:
    // 100 - 10 = 90.
    tw.Frames(2);
    hub::Health& health = HealthOf(p);
    ASSERT_EQ(mob->target.Get(), p);
    EXPECT_FLOAT_EQ(health.currentHealth, 90);
    // 1.45 s stays under the 1.5 s between bites; the next 0.1 s passes it, and the second bite
    // brings the health to 80.
    tw.Step(1.45f);
    EXPECT_FLOAT_EQ(health.currentHealth, 90);
    tw.Step(0.1f);
    EXPECT_FLOAT_EQ(health.currentHealth, 80);
}

TEST_F(MobsTest, DeathsCreditTheKillerAndOnlyTheRealPlayersKillsDropCoins) {
    struct Case {
        const char* who;
        bool killer;
        bool real;
        int hardLvl;
    };
    // The last case has no killer at all: Death gets null, so nobody is credited or healed and no
    // coin falls.
    for (const Case& k : {Case{"real player", true, true, 4}, Case{"bot", true, false, 4}, Case{"fire", false, false, 1}}) {
        SCOPED_TRACE(k.who);
        KillerCore::HardLvl = k.hardLvl;
        hub::Player* p = Player({10, 0, 10});
        p->thisRealPlayer = k.real;
        Enemy* mob = PlaceMob({0, 0, 0});
        // This reference turns false once the object is destroyed, so it can be tested after the
        // mob has gone, which a plain pointer could not.
        engine::Ref<engine::GameObject> mobObject = mob->gameObject();
        tw.Frames(1);
        // Lowered so that a heal would be visible; at full health it might not show.
        HealthOf(p).currentHealth = 10;
        const int coinsBefore = Coins();
        mob->Death(k.killer ? p : nullptr);
        mob->Death(k.killer ? p : nullptr);  // a second death does nothing
        EXPECT_EQ(p->killedMobs, k.killer ? 1 : 0);
        const int dropped = Coins() - coinsBefore;
        if (k.real) {
            EXPECT_GE(dropped, 1);
            EXPECT_LE(dropped, 4);
            for (foundation::Coin* c : tw.world().FindObjectsOfType<foundation::Coin>()) {
                // Difficulty 4 makes each coin worth 4 * 25 = 100.
                EXPECT_EQ(c->amount, 100);
            }
        } else {
            EXPECT_EQ(dropped, 0);
        }
        if (!k.killer) {
            EXPECT_FLOAT_EQ(HealthOf(p).currentHealth, 10);
        }
        tw.Frames(1);
        EXPECT_FALSE(mobObject);
        // Coins and player are removed, and a frame run, so that the next case does not find them
        // in the world.
        for (foundation::Coin* c : tw.world().FindObjectsOfType<foundation::Coin>()) tw->Destroy(c->gameObject());
        tw->Destroy(p->gameObject());
        tw.Frames(1);
    }
    EXPECT_EQ(Enemy::CoinValue(1), 25);
    // Difficulty 0 is worth as much as difficulty 1, so a coin always has some value.
    EXPECT_EQ(Enemy::CoinValue(0), 25);
    EXPECT_EQ(Enemy::CoinValue(3), 75);
}

TEST_F(MobsTest, TheKillerIsHealedThreeTimesInFourByTwentyToFifty) {
    int healed = 0;
    // Healing is random, so it is measured over 200 deaths. The tolerance accepts 130 to 170 heals
    // around the expected 150.
    for (int i = 0; i < 200; ++i) {
        hub::Player* p = Player({10, 0, 10});
        hub::Health& h = HealthOf(p);
        h.currentHealth = 10;
        Enemy* mob = PlaceMob({0, 0, 0});
        mob->Death(p);
        if (h.currentHealth > 10) {
            ++healed;
            // A heal of 20 to 50 on top of 10 health gives 30 to 60.
            EXPECT_GE(h.currentHealth, 30);
            EXPECT_LE(h.currentHealth, 60);
        }
        tw->Destroy(p->gameObject());
        tw.Frames(1);
    }
    EXPECT_NEAR(healed / 200.0, 0.75, 0.1);
}

TEST_F(MobsTest, TheSpawnerStartsWithFiveAddsOneEveryFiveSecondsUpToTenAndStopsForGood) {
    KillerCore::HardLvl = 2;
    tw->BeginBuild();
    engine::GameObject* area = tw->CreateGameObject("Area");
    area->transform()->SetLocalScale({8, 0.02f, 8});
    auto* mesh = area->AddComponent<engine::MeshRenderer>();
    auto* spawner = tw->CreateGameObject("MobSpawner")->AddComponent<MobSpawner>();
    spawner->_spawnAreas.emplace_back(mesh);
    // The lists are indexed from 0, so the mobs for difficulty 2 go in slot 1.
    spawner->_mobPrefabs[1] = {Mob};
    tw->EndBuild();
    // Just before the first interval of 5 s ends, so the count is still the starting five; 0.2 s
    // later the sixth has appeared.
    tw.Step(4.9f);
    EXPECT_EQ(spawner->liveMobs(), 5);
    tw.Step(0.2f);
    EXPECT_EQ(spawner->liveMobs(), 6);
    // At 35.1 s seven intervals have passed, which would make 5 + 7 = 12 mobs without the limit of
    // 10.
    tw.Step(30);
    EXPECT_EQ(spawner->liveMobs(), 10);
    EXPECT_TRUE(tw.log().Contains("Запускаем уровень сложности - 2"));
    spawner->StopSpanwer();
    // Two more intervals fit into 12 s. A count of 0 shows that stopping removed the live mobs and
    // that no new ones came.
    tw.Step(12);
    EXPECT_EQ(spawner->liveMobs(), 0);
    EXPECT_TRUE(tw.world().FindObjectsOfType<Enemy>().empty());
}

TEST_F(MobsTest, ASpawnerWithoutAreasOrKindsMakesNothing) {
    tw->BeginBuild();
    // With no areas the spawner logs an error and switches itself off through offTimer instead of
    // failing.
    auto* bare = tw->CreateGameObject("Bare")->AddComponent<MobSpawner>();
    tw->EndBuild();
    tw.Frames(1);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Не назначены области для спавна!"));
    EXPECT_TRUE(bare->offTimer);
    KillerCore::HardLvl = 5;  // no kinds for it
    tw->BeginBuild();
    engine::GameObject* area = tw->CreateGameObject("Area");
    auto* spawner = tw->CreateGameObject("MobSpawner")->AddComponent<MobSpawner>();
    spawner->_spawnAreas.emplace_back(area->AddComponent<engine::MeshRenderer>());
    // Only the slot for difficulty 1 is filled while the difficulty is 5, so this spawner has an
    // area but nothing to put in it.
    spawner->_mobPrefabs[0] = {Mob};
    tw->EndBuild();
    // Long enough for both the starting group and the first timed spawn at 5 s, and neither may
    // produce a mob.
    tw.Step(6);
    EXPECT_EQ(spawner->liveMobs(), 0);
}

}  // namespace

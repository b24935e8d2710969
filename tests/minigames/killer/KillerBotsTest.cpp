// Killer bots: their weapons by difficulty, the choice of attack, the empty attack phase and the
// delayed hit that never lands on the bot itself.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"

#include "engine/physics/SphereCollider.h"
#include "foundation/save/YG2.h"
#include "hub_character/Health.h"
#include "hub_character/Player.h"
#include "hub_character/weapons/Weapon.h"
#include "minigames/killer/CombatNPC.h"
#include "minigames/killer/KillerCore.h"
#include "minigames/killer/KillerNPC.h"
#include "scenes/prefabs/HubPlayer.h"
#include "tests/support/TestWorld.h"

namespace {

using minigames::CombatNPC;
using minigames::KillerCore;
using minigames::KillerNPC;

// Sets up a world, a weapon with round numbers and helpers that make armed bots. The weapon is a
// member because Record() passes its address on.
class KillerBotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::prefabs::NameHubLayers();
        weapon.id = 1;
        weapon.firstAttack_damage = 10;
        weapon.secondAttack_damage = 20;
        weapon.realodTime_FirstAttack = 1;
        weapon.realodTime_SecondAttack = 3;
    }
    // HardLvl is static and outlives the test, so it is put back to 0 to keep one test's
    // difficulty out of the next.
    void TearDown() override { KillerCore::HardLvl = 0; }

    // Adds the fighting and the deciding component to a plain hub bot. Both get the same layer
    // mask before EndBuild, so what the bot targets and what it can hit are drawn from the same
    // layers.
    hub::Player* Bot(engine::Vector3 at) {
        hub::Player* bot = scenes::prefabs::BuildHubBot(tw.world(), at, 0);
        tw->BeginBuild();
        auto* combat = bot->gameObject()->AddComponent<CombatNPC>();
        combat->detectionLayer = scenes::prefabs::kHubHitLayers;
        auto* brain = bot->gameObject()->AddComponent<KillerNPC>();
        brain->_enemyLayer = scenes::prefabs::kHubHitLayers;
        tw->EndBuild();
        return bot;
    }
    // The player holds its health through another type, hence the cast. The result is dereferenced
    // unchecked, so the player must really carry a hub::Health.
    static hub::Health& HealthOf(hub::Player* p) { return *dynamic_cast<hub::Health*>(p->health.Get()); }
    hub::WeaponDataPtr Record() { return hub::MakeWeaponData(1, &weapon); }

    testing_support::TestWorld tw;
    Weapon weapon;
};

TEST_F(KillerBotsTest, WeaponsAreLevelledByTheDifficultyWithOneAndAHalfPerLevel) {
    hub::Player* bot = Bot({0, 0, 0});
    auto* combat = bot->GetComponent<CombatNPC>();
    // Neighbouring ranges share their end values: a level of 3 is valid for difficulty 1 and for
    // difficulty 2.
    const struct {
        int hardLvl, min, max;
    } cases[] = {{1, 1, 3}, {2, 3, 7}, {3, 7, 12}, {4, 12, 24}};
    for (const auto& k : cases) {
        KillerCore::HardLvl = k.hardLvl;
        // The level is drawn at random, so each difficulty is tried 40 times with a fresh record.
        // This checks the bounds, not that both ends are reached.
        for (int i = 0; i < 40; ++i) {
            auto record = Record();
            combat->AddWeapon(record);
            ASSERT_GE(record->currentLvl, k.min);
            ASSERT_LE(record->currentLvl, k.max);
            // A level of 3, for example, must give a multiplier of 4.5.
            EXPECT_FLOAT_EQ(record->damageMultiplier, 1.5f * float(record->currentLvl));
            EXPECT_EQ(combat->currentWeapon, record);
        }
    }
    KillerCore::HardLvl = 7;  // no range: the record keeps its level
    auto record = Record();
    record->currentLvl = 5;
    // The multiplier is still worked out when the level is left alone: 5 * 1.5 = 7.5.
    combat->AddWeapon(record);
    EXPECT_EQ(record->currentLvl, 5);
    EXPECT_FLOAT_EQ(record->damageMultiplier, 7.5f);
}

TEST_F(KillerBotsTest, TailsWaitsForTheSecondAttackEvenWithTheFirstReady) {
    hub::Player* bot = Bot({0, 0, 0});
    auto* combat = bot->GetComponent<CombatNPC>();
    auto* brain = bot->GetComponent<KillerNPC>();
    KillerCore::HardLvl = 1;
    combat->AddWeapon(Record());
    // The second attack now has 2 s left to reload while the first is ready at 0, the state in
    // which tails has to wait.
    combat->currentWeapon->currentRealodTime_SecondAttack = 2;
    brain->TryAttack(false);
    EXPECT_FLOAT_EQ(combat->currentWeapon->currentRealodTime_FirstAttack, 0);  // no swing
    // A swing shows in its reload timer, which jumps to the weapon's full time: 1 for the first
    // attack, 3 for the second.
    brain->TryAttack(true);
    EXPECT_FLOAT_EQ(combat->currentWeapon->currentRealodTime_FirstAttack, 1);  // heads: the first
    combat->currentWeapon->currentRealodTime_SecondAttack = 0;
    brain->TryAttack(true);  // heads with the first reloading: the second
    EXPECT_FLOAT_EQ(combat->currentWeapon->currentRealodTime_SecondAttack, 3);
    // 1.05 s is just over the first attack's reload of 1 s. The exact comparison needs the timer
    // to stop at 0 and not run below it.
    tw.Step(1.05f);
    EXPECT_EQ(combat->currentWeapon->currentRealodTime_FirstAttack, 0);  // exactly 0 once run out
}

TEST_F(KillerBotsTest, AnAttackPhaseWithNothingAroundGoesBackToAFullWander) {
    hub::Player* bot = Bot({0, 0, 0});
    auto* brain = bot->GetComponent<KillerNPC>();
    tw.Frames(1);
    brain->_currentState = KillerNPC::NPCState::Wandering;
    brain->_stateTimer = 0;  // the phase ends this frame
    tw.Frames(1);
    EXPECT_EQ(brain->_currentState, KillerNPC::NPCState::Wandering);
    // The new phase lasts 9 to 11 s; the 0.1 s of slack allows for time already taken off the
    // timer in the same frame.
    EXPECT_GE(brain->_stateTimer, 9 - 0.1f);
    EXPECT_LE(brain->_stateTimer, 11);
    EXPECT_EQ(brain->FindTarget(), nullptr);  // its own capsule is not a target
}

TEST_F(KillerBotsTest, AHitLandsAfterAFifteenthOfASecondOnOthersInReachOnceACollider) {
    hub::Player* bot = Bot({0, 0, 0});
    hub::Player* near = scenes::prefabs::BuildHubBot(tw.world(), {2, 0, 0}, 1);
    hub::Player* far = scenes::prefabs::BuildHubBot(tw.world(), {5, 0, 0}, 2);
    // A second collider on the near one: hit twice.
    tw->BeginBuild();
    near->gameObject()->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    tw->EndBuild();
    tw.Frames(1);
    auto* combat = bot->GetComponent<CombatNPC>();
    // Difficulty 0 leaves the record at level 1, so a hit is worth 10 * 1.5 * 1 = 15.
    KillerCore::HardLvl = 0;
    combat->AddWeapon(Record());  // level 1: 15 a collider
    combat->FirstAttack();
    tw.Step(0.1f);
    EXPECT_FLOAT_EQ(HealthOf(near).currentHealth, 100);  // not yet
    // The damage is absent at 0.1 s and present at 0.2 s, so the delay is pinned down to between
    // those two times.
    tw.Step(0.1f);
    int colliders = 0;
    // Counts the colliders whose layer bit is set in the hit mask, since colliders on other layers
    // take no hit.
    for (auto* c : near->gameObject()->GetComponentsInChildren<engine::Collider>())
        colliders += (scenes::prefabs::kHubHitLayers >> c->gameObject()->layer) & 1u;
    // With a single collider the test could not tell one hit per collider from one hit per player.
    // Two colliders give 100 - 2 * 15 = 70.
    ASSERT_GE(colliders, 2);

    EXPECT_FLOAT_EQ(HealthOf(near).currentHealth, 100 - 15.0f * float(colliders));
    // The far bot stands 5 m away, out of reach, and the attacker must not be hurt by its own
    // swing.
    EXPECT_FLOAT_EQ(HealthOf(far).currentHealth, 100);
    EXPECT_FLOAT_EQ(HealthOf(bot).currentHealth, 100);
    // Repeated because the choice may vary. Either of the other bots will do, even the far one
    // that a swing cannot reach, and the transform returned may belong to a child of the bot.
    for (int i = 0; i < 20; ++i) {
        engine::Transform* target = bot->GetComponent<KillerNPC>()->FindTarget();
        EXPECT_TRUE(target && (target->IsChildOf(near->transform()) || target == near->transform() ||
                               target->IsChildOf(far->transform()) || target == far->transform()));
    }
}

}  // namespace

/*
 * Checks the hub character's blows against a bot standing 2 m ahead. An attack starts from the Q
 * or E key or a direct call, lands after a short delay and then waits for its own reload. The
 * tests step the world to a moment before or after the hit or the end of the reload, and read the
 * outcome from the bot's lost health, the button's fill and the remaining reload time. The
 * fixture's flags select the restricted modes, in which some attacks are refused or reloads stand
 * still.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipGenerator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "hub_character/Health.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/SetDamage.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_character/weapons/WeaponManager.h"
#include "scenes/prefabs/HubControls.h"
#include "scenes/prefabs/HubWeapons.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/LogSink.h"

using namespace engine;
using testing_support::LogSink;

namespace {

// Counts pushes instead of moving, so the ball stays in range and the count tells exactly how
// often one swing reached it.
class FakeBall : public Behaviour, public hub::IBallEntity {
public:
    int pushes = 0;
    void PushBall(Vector3) override { ++pushes; }
    void TeleportToSpawn() override {}
};

// The real player with its touch layout and weapons (the fists: 10 and 18 damage, 0.5 s and 2 s
// reloads) and a bot standing 2 m ahead of it.
class CombatTest : public hub_test::HubCharacterFixture {
protected:
    // The mode flags and the football button are set before EndBuild, so they are in place when
    // the built objects start. The button begins hidden, which the football test relies on.
    void BuildFight(bool onlyDefault = false, bool onlyFootball = false) {
        BuildStage();
        tw->BeginBuild();
        GameObject* hud = tw->CreateGameObject("Hud");
        hud->AddComponent<RectTransform>();
        controls = scenes::prefabs::BuildHubControls(tw.world(), hud->transform(), rig, texts);
        rig.combat->onlyDefault = onlyDefault;
        rig.combat->onlyFootbal = onlyFootball;
        football = tw->CreateGameObject("FootballButton", hud->transform());
        football->SetActive(false);
        rig.combat->_footballButton = football;
        weapons = scenes::prefabs::BuildHubWeapons(tw.world(), hud->transform(), rig, controls, texts);
        tw->EndBuild();
        combat = rig.combat;
        bot = scenes::prefabs::BuildHubBot(tw.world(), {0, 0, 2});
        botHealth = bot->gameObject()->GetComponent<hub::Health>();
        playerHealth = rig.root->GetComponent<hub::Health>();
        tw.Frames(2);
    }
    // Measured from full health, so it adds up over a test: two punches of 10 read as 20.
    float BotLoss() const { return botHealth->maxHealth - botHealth->currentHealth; }
    // 1 means ready; the fill drops when the attack starts and climbs back as the reload runs out.
    float FirstFill() const { return combat->_firstAttackButton->fillAmount(); }

    scenes::prefabs::HubControls controls;
    scenes::prefabs::HubWeapons weapons;
    GameObject* football = nullptr;
    hub::Combat* combat = nullptr;
    hub::Player* bot = nullptr;
    hub::Health* botHealth = nullptr;
    hub::Health* playerHealth = nullptr;
};

TEST_F(CombatTest, TheAttackButtonsNameTheCurrentWeaponsAttacks) {
    BuildFight();
    EXPECT_EQ(controls.attackCaption->text(), "Punch");
    EXPECT_EQ(controls.attack2Caption->text(), "Uppercut");
}

TEST_F(CombatTest, ASecondPressWithinTheReloadDoesNothingAndTheButtonRefillsLinearly) {
    BuildFight();
    Tap(KeyCode::Q);
    Tap(KeyCode::Q);  // still reloading
    tw.Step(0.2f);
    EXPECT_FLOAT_EQ(BotLoss(), 10);
    // With 0.3 s of the 0.5 s reload left, the fill would be 1 - 0.3 / 0.5 = 0.4. The wide bounds
    // below allow for the frames that the taps themselves take.
    EXPECT_NEAR(FirstFill(), 1 - combat->currentWeapon->currentRealodTime_FirstAttack / 0.5f, 1e-4f);
    EXPECT_GT(FirstFill(), 0.2f);
    EXPECT_LT(FirstFill(), 0.8f);
    tw.Step(0.4f);
    EXPECT_FLOAT_EQ(FirstFill(), 1);
    // The remaining time stops at exactly 0 and does not run below it, which also keeps the fill
    // at 1.
    EXPECT_EQ(combat->currentWeapon->currentRealodTime_FirstAttack, 0);
    Tap(KeyCode::Q);
    tw.Step(0.2f);
    EXPECT_FLOAT_EQ(BotLoss(), 20);
}

TEST_F(CombatTest, TheSecondAttackLogsItsReloadAndEveryOwnedWeaponReloads) {
    BuildFight();
    // Created after the build, so the count covers the E press alone.
    LogSink log;
    Tap(KeyCode::E);
    tw.Step(0.2f);
    EXPECT_FLOAT_EQ(BotLoss(), 18);
    EXPECT_EQ(log.Count(LogLevel::Info, "Вторая атака - установлено время перезарядки: 2"), 1);
    EXPECT_FLOAT_EQ(combat->_secondAttackButton->fillAmount(), 1 - combat->currentWeapon->currentRealodTime_SecondAttack / 2);
}

TEST_F(CombatTest, ATargetLeavingWithinTheHitDelayTakesNoDamage) {
    BuildFight();
    combat->FirstAttack();
    tw.Frames(3);  // 0.05 s
    // The target was in reach at the press and is far away when the blow lands. Targets are
    // therefore looked up at the hit, not remembered from the start of the swing.
    bot->TeleportPlayer(Vector3{0, 0, 10});
    tw.Step(0.3f);
    EXPECT_FLOAT_EQ(BotLoss(), 0);
}

TEST_F(CombatTest, DamageIsBaseTimesMultiplierFixedAtTheSwing) {
    BuildFight();
    combat->currentWeapon->currentLvl = 3;
    combat->currentWeapon->damageMultiplier = 4;
    combat->FirstAttack();
    combat->currentWeapon->damageMultiplier = 1;  // changed during the swing
    tw.Step(0.2f);
    // 10 * 4 = 40. A multiplier read at the hit would give 10, and the level set above adds
    // nothing by itself.
    EXPECT_FLOAT_EQ(BotLoss(), 40);
}

TEST_F(CombatTest, EachColliderInRangeIsHitOnceAndTheSwingerNever) {
    BuildFight();
    tw->BeginBuild();
    auto* ball = tw->CreateGameObject("Ball");
    ball->layer = scenes::prefabs::kHubEntityLayer;
    ball->transform()->SetPosition({1, 0.5f, 1});
    ball->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* fake = ball->AddComponent<FakeBall>();
    // A second collider on the bot: it is hit twice.
    bot->gameObject()->AddComponent<BoxCollider>()->SetSize({0.6f, 1.6f, 0.6f});
    tw->EndBuild();
    tw.Frames(2);
    combat->FirstAttack();
    tw.Step(0.2f);
    // Damage goes by collider, not by character: two colliders on the bot at 10 each make 20.
    EXPECT_FLOAT_EQ(BotLoss(), 20);
    EXPECT_EQ(fake->pushes, 1);
    EXPECT_FLOAT_EQ(playerHealth->currentHealth, playerHealth->maxHealth);
}

TEST_F(CombatTest, GlidingRefusesEveryAttack) {
    BuildFight();
    rig.controller->isParachute = true;
    Tap(KeyCode::Q);
    Tap(KeyCode::E);
    combat->FootballHit();
    tw.Step(0.3f);
    EXPECT_FLOAT_EQ(BotLoss(), 0);
    // A refused attack must not start a reload either, or the player would have to wait after
    // landing for a blow that was never struck.
    EXPECT_EQ(combat->currentWeapon->currentRealodTime_FirstAttack, 0);
    EXPECT_EQ(combat->currentWeapon->currentRealodTime_SecondAttack, 0);
}

TEST_F(CombatTest, FootballRulesKickOnlyWithTheButtonShownAndNeverOnQ) {
    BuildFight(false, true);
    Tap(KeyCode::E);
    tw.Step(0.2f);
    EXPECT_FLOAT_EQ(BotLoss(), 0);  // the kick button is hidden
    combat->SetStateFootballButton(true);
    Tap(KeyCode::Q);
    tw.Step(0.2f);
    EXPECT_FLOAT_EQ(BotLoss(), 0);
    Tap(KeyCode::E);
    tw.Step(0.2f);
    // The first E press was about 0.4 s ago, well inside the 2 s reload. That this kick lands
    // shows that the refused press started none, and the 18 is the second attack's damage.
    EXPECT_FLOAT_EQ(BotLoss(), 18);
}

TEST_F(CombatTest, OnlyDefaultLeavesTheReloadsStopped) {
    BuildFight(true);
    EXPECT_FALSE(combat->isInitialized);
    combat->FirstAttack();
    tw.Step(1.0f);
    EXPECT_FLOAT_EQ(BotLoss(), 10);
    // A full second is twice the reload, yet the remaining time still stands at 0.5 s. The next
    // attack is refused for that reason and the loss stays at 10.
    EXPECT_FLOAT_EQ(combat->currentWeapon->currentRealodTime_FirstAttack, 0.5f);
    combat->FirstAttack();
    tw.Step(0.3f);
    EXPECT_FLOAT_EQ(BotLoss(), 10);
}

TEST_F(CombatTest, TheBlowsHitSoundPlaysWhenTheSwingLandsAndLeavesTheSourcesPitch) {
    BuildFight();
    combat->_audioSource = nullptr;  // the swing's own sound, and the bot's hurt sounds, kept quiet
    botHealth->_hitClips.clear();
    auto* blow = rig.root->GetComponent<hub::SetDamage>();
    ASSERT_NE(blow, nullptr);
    // The clip has to last beyond the final count, roughly 0.6 s after the first blow lands; a
    // shorter one would have ended and the count of two voices would fail.
    blow->_hitWish = ClipGenerator::Tone("LongBlow", 300, 2);
    auto* source = rig.root->GetComponent<AudioSource>();
    Mixer& mixer = tw->GetSystem<AudioSystem>().mixer();
    // Voices already playing are taken as the baseline, so the checks count just the ones that the
    // blows add.
    const int quiet = mixer.ActiveVoiceCount();
    combat->FirstAttack();
    tw.Step(0.1f);
    EXPECT_EQ(mixer.ActiveVoiceCount(), quiet) << "the blow has not landed yet";
    tw.Step(0.1f);
    EXPECT_EQ(mixer.ActiveVoiceCount(), quiet + 1);
    EXPECT_FLOAT_EQ(source->pitch(), 1) << "the blow's pitch is its own";
    combat->SecondAttack();  // the swing starts again once the first has played out
    tw.Step(0.5f);
    EXPECT_EQ(mixer.ActiveVoiceCount(), quiet + 2) << "every blow";
}

}  // namespace

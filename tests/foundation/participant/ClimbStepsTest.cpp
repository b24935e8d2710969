/*
 * Runs the ladder climb in a stepped world and checks how strength, coins and latching depend on
 * one another. A test builds the stage with BuildClimb, walks the player on with WalkOnto, then
 * advances frames or calls the climb's own methods. Strength sets the climbing speed and wears by
 * 0.1 with each paid step, while coins gather in moneyCollect until the player is grounded with no
 * ladder target. They then go to the wallet, or to the saved record when there is no wallet or the
 * player leaves first. Because the saves are static, BuildClimb has to reset them before anything
 * else.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/participant/ClimbSteps.h"
#include "foundation/participant/ClimbWing.h"
#include "foundation/participant/InputsManager_Zumbrel.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/texts/TextCatalog.h"
#include "scenes/prefabs/ClimbPrefabs.h"
#include "scenes/prefabs/UiElements.h"
#include "tests/zumbrel_mode/ZumbrelFixture.h"

using namespace engine;
using zumbrel::ClimbSteps;

namespace {

// The tower wallet as the climb sees it: every banked amount, in order.
class FakeTowerWallet final : public Behaviour, public services::IValueSystem_Drevik {
public:
    // Keeps each call as its own entry, so a test can tell one payment of 7 from several smaller
    // ones, and an empty list from a payment of 0.
    void AddCoins(int amount) override { banked.push_back(amount); }
    std::vector<int> banked;
};

// A strength bonus that runs or not.
class FakeBonuses final : public Behaviour, public services::ISessionInfo {
public:
    void AddBonusType(services::BonusType_Zumbrel) override {}
    bool IsStrengthActive() const override { return strength; }
    // Read by the climb at its start, so it has to be set before AddClimbing runs; later changes
    // in these tests go through SetLadderX2.
    bool strength = false;
};

class FakeWings final : public Behaviour, public zumbrel::ClimbWing {
public:
    float WingMultiplier() const override { return multiplier; }
    // Zero adds nothing to the strength, so a test sets it before the climb is built.
    float multiplier = 0;
};

constexpr float kLadderHeight = 12;
constexpr float kLadderZ = 1.6f;  // out of the probe's reach from the spawn

class ClimbTest : public zumbrel_test::ZumbrelFixture {
protected:
    // The player on the ground facing a 12 m ladder 1.5 m ahead, a registry with the real player
    // and a tower wallet. `registry` false leaves the real player out of it.
    void BuildClimb(bool registry = true, bool strengthRunning = false) {
        // The saves are static and outlive a test's world. Without this reset a balance banked by
        // an earlier test would add to the exact balances checked here.
        YG::YG2::saves = {};
        BuildStage();
        tw->BeginBuild();
        scenes::prefabs::BuildLadder(tw.world(), {.bottom = {0, 0, kLadderZ}, .height = kLadderHeight});
        hud = scenes::ui::MakeScreenCanvas(tw.world(), "Hud", 0)->transform();
        wallet = tw->CreateGameObject("Wallet")->AddComponent<FakeTowerWallet>();
        bonuses = tw->CreateGameObject("Bonuses")->AddComponent<FakeBonuses>();
        bonuses->strength = strengthRunning;
        auto* roster = tw->CreateGameObject("Players")->AddComponent<foundation::PlayersManager_Zumbrel>();
        // Without the flag the roster still exists but stays empty, so a lookup finds a registry
        // that has no real player in it.
        if (registry) {
            roster->allPlayers = {rig.player};
            roster->realPlayer = rig.player;
        }
        tw->EndBuild();
        // Added after the wallet, bonuses and roster are in the world, so that all three can be
        // found when the climb starts.
        kit = scenes::prefabs::AddClimbing(tw.world(), rig, hud, texts);
        climb = kit.climb;
        tw.Frames(2);
    }

    void Stick(float y) { input().SetAxis(axes::Vertical, y); }
    // Frames until the player latches (stick forward), at most 3 s.
    void WalkOnto() {
        Stick(1);
        for (int i = 0; i < 180 && !state().onLadder; ++i) tw.Frames(1);
        // A fatal assertion in a helper leaves only the helper. The calling test carries on, and
        // its later checks fail as well when the latch never came.
        ASSERT_TRUE(state().onLadder);
    }
    // Frames until the n-th income step is paid.
    int FramesToCoins(int coins) {
        // Waits for a coin total, not for a number of steps: with a multiplier of 5 one step pays
        // 4, so waiting for 4 takes a single step. A total already reached returns 0, and the cap
        // of 2000 frames ends the wait when nothing is paid, leaving the caller's check to fail.
        int frames = 0;
        while (climb->moneyCollect < coins && frames < 2000) {
            tw.Frames(1);
            ++frames;
        }
        return frames;
    }
    // Holds the button for exactly one frame, so the frame sees the press and the next one starts
    // with the button up.
    void Jump() {
        input().PressButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
        tw.Frames(1);
        input().ReleaseButton(zumbrel::InputsManager_Zumbrel::kJumpButton);
    }
    std::string CoinText() const { return std::string(kit.coins->text()); }

    foundation::TextCatalog texts;
    Transform* hud = nullptr;
    FakeTowerWallet* wallet = nullptr;
    FakeBonuses* bonuses = nullptr;
    scenes::prefabs::ClimbKit kit;
    ClimbSteps* climb = nullptr;
};

// The coin text is this icon markup followed directly by the number, and tests compare the whole
// string.
const std::string kCoin = "<sprite name=\"coin\">";

}  // namespace

TEST_F(ClimbTest, OneMetreAtFullStickTakesAFifthOfASecondAndPaysOneCoin) {
    BuildClimb();
    WalkOnto();
    EXPECT_TRUE(kit.ladderPanel->activeSelf());
    float start = PlayerPosition().y;
    int frames = FramesToCoins(1);
    // 5 m/s: 1 m in 12 frames of 1/60 s (one more where the float sum falls just short).
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 13);
    EXPECT_EQ(climb->moneyCollect, 1);
    // One paid step wears the strength from 5 to 4.9.
    EXPECT_FLOAT_EQ(climb->ladderStrength, 4.9f);
    EXPECT_EQ(CoinText(), kCoin + "1");
    EXPECT_NEAR(PlayerPosition().y - start, 1.0f, 0.1f);
    EXPECT_TRUE(state().isClimbing);
}

// The value is 1 + multiplier / 2, and exact halves go to the even neighbour: 1 gives 1.5 and pays
// 2, 3 gives 2.5 and also pays 2, 5 gives 3.5 and pays 4, 7 gives 4.5 and pays 4. Ordinary
// rounding up would fail on 3 and 7.
TEST(ClimbCoins, OneAndHalfThePetMultiplierRoundedHalfToEven) {
    const struct {
        float multiplier;
        int coins;
    } cases[] = {{0, 1}, {1, 2}, {2, 2}, {3, 2}, {5, 4}, {0.4f, 1}, {7, 4}};
    for (const auto& c : cases) EXPECT_EQ(ClimbSteps::CoinsPerStep(c.multiplier), c.coins) << c.multiplier;
}

TEST_F(ClimbTest, PetsOfTheRealPlayerRaiseTheIncomeAndNoRealPlayerPaysTheBaseWithAnError) {
    BuildClimb();
    rig.player->multiplier = 5;
    WalkOnto();
    // At multiplier 5 the first step pays 1 + 2.5, rounded to 4, so the total jumps from 0
    // straight to 4.
    FramesToCoins(4);
    EXPECT_EQ(climb->moneyCollect, 4);
    EXPECT_FALSE(tw.log().Contains("No real player"));

    // With the real player gone from the registry the next step falls back to the base of 1 coin,
    // making 5. Had the multiplier still counted, the total would be 8.
    foundation::PlayersManager_Zumbrel::instance->realPlayer.Reset();
    FramesToCoins(5);
    EXPECT_EQ(climb->moneyCollect, 5);
    EXPECT_TRUE(tw.log().Contains("No real player in the scene's registry"));
}

TEST_F(ClimbTest, StrengthFloorsAtATenthOnTheFiftiethStepAndComesBackOnTheGround) {
    BuildClimb();
    WalkOnto();
    // ClimbLadder is called directly below, with no frame in between to carry the stick into the
    // input, so the direction is written by hand.
    rig.input->inputDirection.y = 1;
    for (int step = 1; step <= 55; ++step) {
        climb->_distanceClimbed = ClimbSteps::LADDER_DISTANCE_DECREMENT;  // the next step pays
        climb->ClimbLadder();
        // On paper 5 - 49 x 0.1 is already 0.1. The check relies on the repeated float subtraction
        // ending slightly above it; step 50 would reach 0 and is held at the floor instead.
        if (step == 49) {
            EXPECT_GT(climb->ladderStrength, 0.1f) << "step 49";
        } else if (step >= 50) {
            EXPECT_FLOAT_EQ(climb->ladderStrength, 0.1f) << "step " << step;
        }
    }
    EXPECT_EQ(climb->moneyCollect, 55);
    climb->BreakLadder();
    Stick(0);
    // Three metres behind the origin and with the stick released, the player cannot latch again,
    // so the half second is spent on the ground, where the strength returns to 5.
    rig.player->TeleportPlayer({0, 0, -3});
    tw.Step(0.5f);
    EXPECT_FLOAT_EQ(climb->ladderStrength, 5.0f);
}

TEST_F(ClimbTest, ClimbingDownPaysAndWearsTooAndStepsOffAtTheBottom) {
    BuildClimb();
    WalkOnto();
    FramesToCoins(2);
    float top = PlayerPosition().y;
    Stick(-1);
    int frames = FramesToCoins(3);
    EXPECT_LT(PlayerPosition().y, top);
    EXPECT_LE(frames, 14);
    // Three paid steps, two up and one down, wear 3 x 0.1 from 5: going down costs the same as
    // going up.
    EXPECT_NEAR(climb->ladderStrength, 4.7f, 1e-5f);

    // Down to the ground: there the stick down steps off, and the coins wait for a later break.
    tw.Step(2);
    EXPECT_FALSE(state().onLadder);
    // Stepping off at the bottom keeps the ladder target, unlike a jump or the top exit. Banking
    // waits for that target to clear, which is why the wallet is still empty although the player
    // has left the ladder.
    EXPECT_TRUE(climb->_ladderTarget);
    EXPECT_GE(climb->moneyCollect, 3);
    EXPECT_TRUE(wallet->banked.empty());
}

TEST_F(ClimbTest, AutoClimbRunsOnEveryLatchWithoutTheStickAndStopsAtTheButton) {
    BuildClimb();
    kit.autoClimbButton->onClick.Invoke();
    // _autoClimbEnabled is the lasting setting and can be on before there is a ladder;
    // _isAutoClimbing turns true only once the player has latched.
    EXPECT_TRUE(climb->_autoClimbEnabled);
    EXPECT_TRUE(tw.log().Contains("Автоподъем по лестнице: ВКЛ"));
    WalkOnto();
    Stick(0);
    tw.Frames(1);
    EXPECT_TRUE(climb->_isAutoClimbing);
    float start = PlayerPosition().y;
    // 3 x strength 5: 15 m/s (minus the wear) with the stick let go.
    tw.Step(0.5f);
    // Half a second at 15 m/s would be 7.5 m; the bound of 6 leaves room for the wear. Both are
    // short of the 12 m top, so the player is still on the ladder.
    EXPECT_GT(PlayerPosition().y - start, 6.0f);
    EXPECT_TRUE(state().isClimbing);
    EXPECT_GE(climb->moneyCollect, 5);

    kit.autoClimbButton->onClick.Invoke();
    EXPECT_TRUE(tw.log().Contains("Автоподъем по лестнице: ВЫКЛ"));
    EXPECT_FALSE(climb->_isAutoClimbing);
    EXPECT_FALSE(state().isClimbing);
    float stopped = PlayerPosition().y;
    tw.Step(0.3f);
    // Switching off stops the movement but keeps the latch, so the player hangs at this height and
    // does not fall.
    EXPECT_NEAR(PlayerPosition().y, stopped, 1e-3f);
    EXPECT_TRUE(state().onLadder);
}

TEST_F(ClimbTest, AutoClimbEndsAtTheLadderTopAndTheCoinsBankOnTheGroundThere) {
    BuildClimb();
    tw->BeginBuild();
    // A platform at the ladder's top, reaching over the player's side.
    GameObject* deck = tw->CreateGameObject("Deck");
    // The centre is 0.25 m below the ladder's height and the box is 0.5 m thick, so its upper face
    // is at exactly 12 m. In z it runs from 1.7 to 4.9, starting just behind the ladder at 1.6.
    deck->transform()->SetPosition({0, kLadderHeight - 0.25f, kLadderZ + 1.7f});
    deck->AddComponent<BoxCollider>()->SetSize({6, 0.5f, 3.2f});
    tw->EndBuild();
    climb->ToggleAutoClimb();
    WalkOnto();
    // Up by itself with the stick held forward, over the top and onto the deck.
    for (int i = 0; i < 180 && PlayerPosition().z < kLadderZ + 0.5f; ++i) tw.Frames(1);
    Stick(0);
    tw.Frames(5);
    EXPECT_FALSE(state().onLadder);
    EXPECT_FALSE(climb->_ladderTarget);
    EXPECT_GT(PlayerPosition().y, kLadderHeight - 0.1f);
    // One entry means the whole climb is paid as a single sum on landing, not coin by coin.
    ASSERT_EQ(wallet->banked.size(), 1u);
    EXPECT_GE(wallet->banked[0], 9);  // about 1.25 m a coin: the excess of each step is dropped
    EXPECT_EQ(climb->moneyCollect, 0);
    EXPECT_EQ(CoinText(), kCoin + "0");
}

TEST_F(ClimbTest, JumpOffThrowsUpAndBackFallsHarderAndWaitsForLandingAndASecondToRelatch) {
    BuildClimb();
    WalkOnto();
    tw.Step(1);  // about 5 m up
    Stick(0);
    float gravity = rig.controller->Gravity();
    Vector3 forward = rig.root->transform()->Forward();
    Jump();
    EXPECT_TRUE(tw.log().Contains("Прыгаем с лестницы"));
    EXPECT_FALSE(state().onLadder);
    EXPECT_FALSE(climb->_ladderTarget);
    Vector3 v = rig.controller->velocity;
    // sqrt(g x 10) along (up - forward) normalised; the frame's decay has already begun on x/z.
    EXPECT_NEAR(v.y, std::sqrt(gravity * 10) / std::sqrt(2.0f), 0.3f);
    EXPECT_LT(glm::dot(Vector3{v.x, 0, v.z}, forward), 0.0f);

    // Rising: normal gravity. Falling: 1.5 g, no terminal speed, for at most 1 s.
    while (rig.controller->velocity.y >= 0) tw.Frames(1);
    float before = rig.controller->velocity.y;
    tw.Frames(1);
    // At g = 9.81 a falling frame adds -1.5 x 9.81 / 60 = -0.245, against -0.164 under normal
    // gravity, so the tolerance separates the two clearly.
    EXPECT_NEAR(rig.controller->velocity.y - before, -1.5f * gravity / 60, 1e-3f);
    EXPECT_TRUE(tw.log().Contains("Игрок не приземлился после прыжка с лестницы!"));

    // Back against the ladder before landing: no latch.
    Stick(1);
    for (int i = 0; i < 600 && !state().isGrounded; ++i) {
        tw.Frames(1);
        EXPECT_FALSE(state().onLadder);
    }
    ASSERT_TRUE(state().isGrounded);
    EXPECT_TRUE(climb->_canLatchToLadder);
    EXPECT_FALSE(climb->_isLadderJumpFall);
    // Landing alone does not give the ladder back at once; 1.5 s covers the one-second wait and
    // the steps up to it.
    tw.Step(1.5f);
    EXPECT_TRUE(state().onLadder);  // landed and the second passed: the walk forward latches again
}

TEST_F(ClimbTest, TheStrongFallLastsOneSecondOfFalling) {
    BuildClimb();
    // Starts already falling, because the timer counts only the falling part and a rising velocity
    // would not use it up.
    Vector3 velocity{0, -1, 0};
    climb->_isLadderJumpFall = true;
    climb->_ladderJumpTimer = 0;
    int frames = 0;
    while (climb->LadderJumpFall(velocity, 1.0f / 60) && frames < 200) ++frames;
    EXPECT_NEAR(frames, 60, 1);  // one second of frames, give or take the float sum
    // Uses only the calls that returned true, so the call that ends the strong fall must leave the
    // velocity alone: one extra frame would add about 0.245, far over the tolerance.
    EXPECT_NEAR(velocity.y, -1 - 1.5f * rig.controller->Gravity() * float(frames) / 60, 0.01f);
}

TEST_F(ClimbTest, LandingBanksWhatWasEarnedAndLandingWithNothingOnlyResetsTheText) {
    BuildClimb();
    const struct {
        int coins;
        std::vector<int> banked;
    } cases[] = {{7, {7}}, {0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        wallet->banked.clear();
        // A text no code would write, so the final check proves it was redrawn even in the case
        // with 0 coins, where the wallet is not called.
        kit.coins->SetText("stale");
        climb->moneyCollect = c.coins;
        tw.Frames(1);
        EXPECT_EQ(wallet->banked, c.banked);
        EXPECT_EQ(climb->moneyCollect, 0);
        EXPECT_EQ(CoinText(), kCoin + "0");
    }
}

TEST_F(ClimbTest, WithoutATowerWalletTheBankedCoinsStillReachTheRecord) {
    BuildClimb();
    tw->Destroy(wallet->gameObject());
    // Lets the destruction take effect before coins are set; otherwise the wallet might still take
    // them. The wallet pointer must not be used from here on.
    tw.Frames(1);
    climb->moneyCollect = 3;
    tw.Frames(1);
    EXPECT_EQ(YG::YG2::saves.playerData.drevikBalance, 3);
}

TEST_F(ClimbTest, TheStrengthBonusAddsFiveOnceTakesItBackOnceAndNeverLeavesTheStrengthBelowATenth) {
    BuildClimb();
    struct Step {
        bool on;
        float strength;
        float defaultStrength;
    };
    // The bonus moves both the current strength and its default by 5, and repeating the same state
    // changes nothing: without that guard the second row would give 15 and the fourth 0.
    const Step steps[] = {{true, 10, 10}, {true, 10, 10}, {false, 5, 5}, {false, 5, 5}};
    for (const Step& s : steps) {
        rig.controller->SetLadderX2(s.on);
        EXPECT_FLOAT_EQ(climb->ladderStrength, s.strength);
        EXPECT_FLOAT_EQ(climb->_defaultLadderStrength, s.defaultStrength);
    }

    // Worn on the ladder, then the bonus ends: the strength stays positive, the stick climbs up.
    rig.controller->SetLadderX2(true);
    climb->ladderStrength = 3.0f;
    rig.controller->SetLadderX2(false);
    // 3 - 5 would leave -2, and a negative strength would turn stick forward into a climb down.
    // The floor of 0.1 prevents this, while the default still returns to 5.
    EXPECT_FLOAT_EQ(climb->ladderStrength, 0.1f);
    EXPECT_FLOAT_EQ(climb->_defaultLadderStrength, 5);
    WalkOnto();
    float start = PlayerPosition().y;
    tw.Step(0.5f);
    EXPECT_GT(PlayerPosition().y, start);
}

TEST_F(ClimbTest, APlayerStartingWhileTheBonusRunsTakesItAndItsEndTakesBackOnlyThat) {
    BuildClimb(true, true);
    // No SetLadderX2 call was made: the climb found the bonus running at its start and marked it
    // active. Without that mark, ending the bonus would have nothing to take back and the strength
    // would stay at 10.
    EXPECT_TRUE(climb->_x2Active);
    EXPECT_FLOAT_EQ(climb->ladderStrength, 10);
    rig.controller->SetLadderX2(false);
    EXPECT_FLOAT_EQ(climb->ladderStrength, 5);
    EXPECT_FLOAT_EQ(climb->_defaultLadderStrength, 5);
}

TEST_F(ClimbTest, TheWingAddsToTheStrengthOnTheGround) {
    BuildClimb();
    auto* wings = rig.root->AddComponent<FakeWings>();
    wings->multiplier = 2.5f;
    // The first climb started before the wing was on the player. It is removed and built again so
    // that its start finds the wing.
    tw->Destroy(climb);
    tw.Frames(1);
    kit = scenes::prefabs::AddClimbing(tw.world(), rig, hud, texts);
    climb = kit.climb;
    tw.Frames(1);
    rig.controller->SetWingStrength();
    EXPECT_FLOAT_EQ(climb->ladderStrength, 7.5f);
    // Simulates wear; the next grounded frame restores the default plus the wing, 5 + 2.5, and not
    // the plain 5.
    climb->ladderStrength = 4;
    tw.Frames(1);  // grounded off a ladder
    EXPECT_FLOAT_EQ(climb->ladderStrength, 7.5f);
}

enum class Leaving { SceneEnd, Pause, Quit };

class ClimbLeavingTest : public ClimbTest, public ::testing::WithParamInterface<Leaving> {};

// Pause and Quit bank the coins first and the player is destroyed afterwards, so a second payment
// on destruction would show as 8 instead of 4. The coins go straight to the saved record here,
// which is why the wallet stays empty.
TEST_P(ClimbLeavingTest, CoinsWaitingAfterASteppingOffAreBankedOnceWhenTheSceneEndsOrTheAppLeaves) {
    BuildClimb();
    climb->_ladderTarget = rig.root->transform();  // stepped off at the bottom: the target stays
    climb->moneyCollect = 4;
    tw.Frames(1);
    // The kept ladder target holds the coins back even though the player is standing on the
    // ground.
    EXPECT_EQ(YG::YG2::saves.playerData.drevikBalance, 0);
    switch (GetParam()) {
        // Needs no action, since destroying the player below is itself the end of the scene.
        case Leaving::SceneEnd: break;
        case Leaving::Pause: tw->SendApplicationPause(true); break;
        case Leaving::Quit: tw->Quit(); break;
    }
    tw->Destroy(rig.root);
    tw.Frames(1);
    EXPECT_EQ(YG::YG2::saves.playerData.drevikBalance, 4);
    EXPECT_TRUE(wallet->banked.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ClimbLeavingTest, ::testing::Values(Leaving::SceneEnd, Leaving::Pause, Leaving::Quit));

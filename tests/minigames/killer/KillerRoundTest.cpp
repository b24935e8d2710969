// The killer round: its clock and time texts, the rewards by difficulty in both outcomes, the
// board, and the lobby's portals and box sellers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "minigames/killer/BuyBoxUpgrade.h"
#include "minigames/killer/KillerCore.h"
#include "minigames/killer/TeleportToKillerLocation.h"
#include "scenes/prefabs/HubPlayer.h"
#include "tests/support/TestWorld.h"

namespace {

using minigames::KillerCore;

// Fractions are cut off, not rounded: 59.9 stays "00:59", and 125.5 is 2 * 60 + 5.5, shown as
// "02:05".
TEST(KillerClock, FormatTimeShowsWholeMinutesAndSeconds) {
    const struct {
        float time;
        const char* text;
    } cases[] = {{90, "01:30"}, {59.9f, "00:59"}, {0, "00:00"}, {125.5f, "02:05"}, {0.99f, "00:00"}};
    for (const auto& k : cases) EXPECT_EQ(KillerCore::FormatTime(k.time), k.text) << k.time;
}

class KillerRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        // Difficulty 3 sets the reward the round tests expect: 3 * 250 = 750.
        KillerCore::HardLvl = 3;
    }
    void TearDown() override { KillerCore::HardLvl = 0; }

    // A round with `bots` bots (and one player standing in for the real one) and `rows` board rows.
    void Build(int bots, int rows) {
        // Works in two passes: the registry and its players come first, then the core with its
        // texts and board rows, so the registry is already full when the core starts.
        tw->BeginBuild();
        registry = tw->CreateGameObject("PlayersManager")->AddComponent<hub::PlayersManager>();
        tw->CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
        tw->EndBuild();
        // The bound is inclusive, so Build(1, 2) makes two players: index 0 is marked as the real
        // one and index 1 is the bot. They stand 3 m apart.
        for (int i = 0; i <= bots; ++i) {
            hub::Player* p = scenes::prefabs::BuildHubBot(tw.world(), {float(i) * 3, 0, 0}, i);
            if (i == 0) p->thisRealPlayer = true;
            players.push_back(p);
            registry->allPlayers.emplace_back(p);
        }
        tw->BeginBuild();
        core = tw->CreateGameObject("KillerCore")->AddComponent<KillerCore>();
        core->_timerEnd = tw->CreateGameObject("TimerEnd")->AddComponent<engine::Text>();
        core->_timerLive = tw->CreateGameObject("TimerLive")->AddComponent<engine::Text>();
        core->_textCoinAmount = tw->CreateGameObject("Coins")->AddComponent<engine::Text>();
        // The rows are independent of the number of players, so a test can ask for more rows than
        // there are names to show.
        for (int i = 0; i < rows; ++i)
            core->boards.push_back({tw->CreateGameObject("Name")->AddComponent<engine::Text>(),
                                    tw->CreateGameObject("Score")->AddComponent<engine::Text>()});
        tw->EndBuild();
        // The core gets one frame before a test reads it; the clock text is expected to be there
        // straight after Build.
        tw.Frames(1);
    }

    testing_support::TestWorld tw;
    hub::PlayersManager* registry = nullptr;
    std::vector<hub::Player*> players;
    KillerCore* core = nullptr;
};

TEST_F(KillerRoundTest, TheClockStartsAtOneThirtyAndTheRoundIsWonWhenItRunsOut) {
    Build(1, 2);
    EXPECT_EQ(core->_timerEnd->text(), "01:30");
    EXPECT_TRUE(core->roundRunning());
    // Kept so the checks measure the change in balance and do not depend on what a new save holds.
    const int before = YG::YG2::saves.playerData.balance;
    tw.Step(89.9f);
    EXPECT_TRUE(core->roundRunning());
    EXPECT_EQ(YG::YG2::saves.playerData.balance, before);
    // Carries the clock from just under 90 s to just over it. The round has to end by itself,
    // since nothing here calls Win.
    tw.Step(0.2f);
    EXPECT_FALSE(core->roundRunning());
    EXPECT_EQ(YG::YG2::saves.playerData.balance, before + 750);
    EXPECT_EQ(core->_timerLive->text(), "You held out: 01:30");
    EXPECT_EQ(core->_textCoinAmount->text(), "100");  // nothing picked up: the minimum shows
    // With no card collection in the scene the win still pays out and leaves a log message.
    EXPECT_TRUE(tw.log().Contains("No card collection in this scene"));
}

TEST_F(KillerRoundTest, RewardsFollowTheDifficultyInBothOutcomesAndADefeatAfterAWinPaysAgain) {
    Build(0, 1);
    // Levels 1 to 4 pay 250, 500, 750 and 1000; 0 and 5 lie outside the range and pay nothing.
    for (int level = 0; level <= 5; ++level) EXPECT_EQ(KillerCore::DifficultyReward(level), level >= 1 && level <= 4 ? level * 250 : 0);
    const int before = YG::YG2::saves.playerData.balance;
    // The balance was read before these coins are added and rises by exactly 750 afterwards, so
    // picked-up coins are shown on the screen but not paid into it.
    core->AddKillerCoins(75);
    core->Defeat();
    EXPECT_EQ(YG::YG2::saves.playerData.balance, before + 750);
    EXPECT_EQ(core->_textCoinAmount->text(), "75");
    EXPECT_FALSE(core->roundRunning());
    // The round is already over, yet this call pays as well: 750 + 750 = 1500. The count of 75
    // collected coins is left as it was.
    core->Win();
    EXPECT_EQ(YG::YG2::saves.playerData.balance, before + 1500);
    EXPECT_EQ(core->coinCollectAmonut(), 75);
}

TEST_F(KillerRoundTest, TheBoardRanksByKillsKeepsTiesInRegistryOrderAndLeavesSpareRowsEmpty) {
    Build(2, 5);
    players[1]->SetNickname("Bramble");
    players[2]->SetNickname("Quill");
    // In registry order the kills are 1, 1 and 2. The last player moves to the top, and the two
    // with one kill each keep their order, index 0 before index 1.
    players[2]->killedMobs = 2;
    players[0]->killedMobs = 1;
    players[1]->killedMobs = 1;
    // The language decides the label on the real player's row: in Turkish it reads "Siz" in place
    // of a nickname, while the bots keep theirs.
    tw->SetService(std::make_shared<engine::DeviceLanguage>("tr"));
    core->RefreshBoard();
    // Three players on five rows leave the last two with empty texts for both name and score.
    const char* names[] = {"Quill", "Siz", "Bramble", "", ""};
    const char* scores[] = {"2", "1", "1", "", ""};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(core->boards[size_t(i)].nickname->text(), names[i]) << i;
        EXPECT_EQ(core->boards[size_t(i)].score->text(), scores[i]) << i;
    }
}

TEST(KillerPortals, ARangeIsOpenAtBothEndsOnly) {
    // Built without a world or game object, since Opens is tested here on nothing but the two
    // bounds.
    minigames::TeleportToKillerLocation portal;
    portal.minLvl = 3;
    portal.maxLvl = 7;
    const struct {
        int level;
        bool open;
    } cases[] = {{2, false}, {3, true}, {7, true}, {8, false}};
    for (const auto& k : cases) EXPECT_EQ(portal.Opens(k.level), k.open) << k.level;
}

TEST(KillerPortals, TheEquippedWeaponsLevelOpensPortalsAndOnlyTheirEffectsShow) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    tw->BeginBuild();
    auto* portal = tw->CreateGameObject("Portal")->AddComponent<minigames::TeleportToKillerLocation>();
    engine::GameObject* vfx = tw->CreateGameObject("VFX");
    portal->_portalVFX.emplace_back(vfx);
    portal->minLvl = 3;
    portal->maxLvl = 7;
    tw->EndBuild();
    // Level 1 is below the portal's minimum of 3, so the portal starts closed and the check
    // switches its effect off.
    EXPECT_EQ(minigames::TeleportToKillerLocation::EquippedWeaponLevel(), 1);  // the starting weapon
    EXPECT_FALSE(portal->CheckWeaponLvl());
    EXPECT_FALSE(vfx->activeSelf());
    auto weapon = std::make_shared<YG::WeaponData>();
    weapon->isNull = false;
    weapon->currentLvl = 7;
    YG::YG2::saves.weaponInventory.currentWeaponData = weapon;
    EXPECT_TRUE(portal->CheckWeaponLvl());
    EXPECT_TRUE(vfx->activeSelf());
    // The save holds this same shared record, so changing the level here changes the equipped
    // weapon too. The effect follows at the next CheckWeaponLvl call.
    weapon->currentLvl = 8;  // an upgrade, then the lobby's refresh
    EXPECT_FALSE(portal->CheckWeaponLvl());
    EXPECT_FALSE(vfx->activeSelf());
    // A closed portal does nothing when entered.
    minigames::KillerCore::HardLvl = 0;
    portal->Action();
    // HardLvl was set to 0 just before, so any other value would show that the closed portal had
    // chosen a difficulty.
    EXPECT_EQ(minigames::KillerCore::HardLvl, 0);
    EXPECT_FALSE(tw->sceneLoadPending());
}

TEST(KillerBoxSellers, EachTypesFirstBoxOpensItsPageOnceAndAShortWalletBuysNothing) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    tw->BeginBuild();
    tw->CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
    auto* seller = tw->CreateGameObject("Seller")->AddComponent<minigames::BuyBoxUpgrade>();
    seller->price = 200;
    tw->EndBuild();
    auto& saves = YG::YG2::saves;
    // Two boxes at 200 leave 500 - 400 = 100, too little for a third.
    saves.playerData.balance = 500;
    seller->Action();
    seller->Action();
    EXPECT_EQ(saves.killer.defaultUpgradeBox, 2);
    EXPECT_EQ(saves.playerData.balance, 100);
    EXPECT_TRUE(saves.killer.defaultUpgradeTraningEnd);
    // Two purchases but one warning: the page is asked for with the first box, and the saved flag
    // keeps it from opening again.
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "UpgradeBoxDefault"), 1) << tw.log().Dump();
    seller->Action();  // 100 left: refused
    EXPECT_EQ(saves.killer.defaultUpgradeBox, 2);
    EXPECT_EQ(saves.playerData.balance, 100);
    EXPECT_TRUE(seller->canInteraction);  // sellers sell any number of boxes
}

}  // namespace

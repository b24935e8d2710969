/*
 * Covers the two wallets, ValueSystem for the hub and ValueSystem_Zumbrel for the creature mode.
 * Each fixture builds a small scene with a wallet and its text views, and the tests then credit
 * and spend through the static calls. The results are followed to the views, the sounds or
 * messages caught, the live record YG2::saves and the record written to the store. The wallets
 * differ in which values they keep, when they make a sound and whether a spend is saved, so
 * expectations for one do not carry over to the other.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/wallets/SessionData.h"
#include "foundation/wallets/ValueSystem.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/foundation/wallets/WalletTestSupport.h"
#include "zumbrel_mode/kit/StealRules.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

using foundation::InterfaceSound;
using foundation::ValueSystem;
using foundation::ValueSystem_Zumbrel;
using foundation::ValueType;
using YG::YG2;

namespace {

using Sounds = std::vector<InterfaceSound>;

engine::Text* AddText(engine::World& world, const char* name) {
    return world.CreateGameObject(name)->AddComponent<engine::Text>();
}

class HubWalletTest : public wallet_test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        tw->BeginBuild();
        engine::GameObject* go = tw->CreateGameObject("Wallet");
        go->AddComponent<foundation::SessionData>();
        wallet = go->AddComponent<ValueSystem>();
        // The fixture keeps its own pointer to each view, so a test can read the text the wallet
        // puts there.
        wallet->_balanceView = coins = AddText(tw.world(), "Coins");
        wallet->_diamondBalanceView = diamonds = AddText(tw.world(), "Diamonds");
        wallet->_defaultBoxUpgrade = boxes = AddText(tw.world(), "Boxes");
        tw->EndBuild();
        tw.Frames(1);
        // Drops the sounds caught during set-up, so a test sees just what it causes itself.
        ClearCaught();
    }
    ValueSystem* wallet = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* diamonds = nullptr;
    engine::Text* boxes = nullptr;
};

class ZumbrelWalletTest : public wallet_test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        tw->BeginBuild();
        rules = tw->CreateGameObject("Rules")->AddComponent<zumbrel::StealRules>();
        wallet = tw->CreateGameObject("Wallet")->AddComponent<ValueSystem_Zumbrel>();
        wallet->_balanceView_money = money = AddText(tw.world(), "Money");
        wallet->_balanceView_diamonds = diamonds = AddText(tw.world(), "Diamonds");
        wallet->_balanceView_wins = wins = AddText(tw.world(), "Wins");
        players = tw->CreateGameObject("Players")->AddComponent<foundation::PlayersManager_Zumbrel>();
        tw->EndBuild();
        players->allPlayers.emplace_back(scenes::prefabs::BuildZumbrelRealPlayer(tw.world()).player);
        // Runs after the player is in the list; the competition test later reaches that player
        // through realPlayer.
        players->InitializationAllPlayers();
        // Counts the notifications, so a test can check that a credit raises exactly one.
        wallet->balanceChecked.Subscribe([this] { ++checks; });
        tw.Frames(1);
        ClearCaught();
    }
    zumbrel::StealRules* rules = nullptr;
    ValueSystem_Zumbrel* wallet = nullptr;
    foundation::PlayersManager_Zumbrel* players = nullptr;
    engine::Text* money = nullptr;
    engine::Text* diamonds = nullptr;
    engine::Text* wins = nullptr;
    int checks = 0;
};

}  // namespace

// ---- hub wallet -----------------------------------------------------------------------------------

TEST_F(HubWalletTest, ACreditLandsInItsFieldShowsAndSaves) {
    ValueSystem::AddBalance(7, ValueType::Coin);
    ValueSystem::AddBalance(3, ValueType::Diamond);
    ValueSystem::AddBalance(2, ValueType::DefaultUpgradeBox);
    ValueSystem::AddBalance(1, ValueType::AdvancedUpgradeBox);
    ValueSystem::AddBalance(9, ValueType::Win);  // not kept here
    // Five credits give five sounds. The win counts too, although this wallet does not keep it and
    // its log line shows a balance going from 0 to 0.
    EXPECT_EQ(sounds, Sounds(5, InterfaceSound::GetMoney));
    EXPECT_EQ(coins->text(), "507");
    EXPECT_EQ(diamonds->text(), "18");
    EXPECT_EQ(boxes->text(), "x2");
    EXPECT_TRUE(tw.log().Contains("Старый баланс: 500 | Новый баланс: 507 (+7)"));
    EXPECT_TRUE(tw.log().Contains("Старый баланс: 0 | Новый баланс: 0 (+9)"));

    YG::SavesYG written = Written();
    EXPECT_EQ(written.playerData.balance, 507);
    EXPECT_EQ(written.playerData.diamond, 18);
    EXPECT_EQ(written.killer.defaultUpgradeBox, 2);
    EXPECT_EQ(written.killer.advancedUpgradeBox, 1);

    // Adds 1500 coins to the 507 and saves them as well.
    wallet->AddMoreMoney();
    EXPECT_EQ(Written().playerData.balance, 2007);
}

TEST_F(HubWalletTest, ASpendPaysOnlyWhatThereIsAndLeavesTheSaveToTheBuyer) {
    struct Case {
        ValueType type;
        int32_t amount;
        bool paid;
        std::optional<InterfaceSound> sound;
    };
    // Starting from 500 coins and 15 diamonds.
    const Case cases[] = {
        {ValueType::Coin, 501, false, InterfaceSound::Error},  {ValueType::Coin, 200, true, InterfaceSound::Buy},
        {ValueType::Coin, 300, true, InterfaceSound::Buy},     {ValueType::Coin, 1, false, InterfaceSound::Error},
        {ValueType::Diamond, 16, false, InterfaceSound::Error}, {ValueType::Diamond, 15, true, InterfaceSound::Buy},
        {ValueType::Win, 0, false, std::nullopt},
    };
    // The rows build on each other: 501 is refused, 200 and 300 bring the 500 coins to exactly 0,
    // and then even 1 is refused. A win is refused without any sound, even for an amount of 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", amount " << c.amount);
        ClearCaught();
        EXPECT_EQ(ValueSystem::SubstractionBalance(c.amount, c.type), c.paid);
        EXPECT_EQ(sounds, c.sound ? Sounds{*c.sound} : Sounds{});
    }
    EXPECT_EQ(YG2::saves.playerData.balance, 0);
    EXPECT_EQ(YG2::saves.playerData.diamond, 0);
    EXPECT_EQ(coins->text(), "0");
    // Nothing reached the device: the buyer saves once its purchase is complete.
    tw.Step(1);
    // A pending save would have been written during that second, so an empty store shows that none
    // was asked for.
    EXPECT_FALSE(Stored().has_value());
}

TEST_F(HubWalletTest, ABalanceStopsAtTheTopOfItsRange) {
    // Five below the top, so adding 100 would overflow int32_t; the credit must stop at the
    // maximum and not wrap to a negative balance.
    YG2::saves.playerData.balance = std::numeric_limits<int32_t>::max() - 5;
    ValueSystem::AddBalance(100, ValueType::Coin);
    EXPECT_EQ(YG2::saves.playerData.balance, std::numeric_limits<int32_t>::max());
}

TEST_F(HubWalletTest, WithoutAWalletInTheSceneACreditStillReachesTheRecord) {
    tw->Destroy(wallet->gameObject());
    tw.Frames(1);
    ValueSystem::AddBalance(50, ValueType::Coin);
    // Spending needs the wallet in the scene. It is refused although 550 coins are there, and
    // nothing is taken.
    EXPECT_FALSE(ValueSystem::SubstractionBalance(10, ValueType::Coin));
    EXPECT_EQ(Written().playerData.balance, 550);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "holds no ValueSystem"));
}

// ---- session data ---------------------------------------------------------------------------------

TEST_F(HubWalletTest, TheSessionsPetListIsTheLiveRecordsOwnEvenAfterAReset) {
    auto* session = foundation::SessionData::instance.Get();
    ASSERT_NE(session, nullptr);
    session->InitializationSession();
    // The session's list is the one inside the live record and not a copy, so an element added
    // here shows up in YG2::saves at once.
    session->pets->push_back({7, 1, true});
    EXPECT_EQ(YG2::saves.playerData.petsStorage.pets.size(), 1u);

    // A reset record starts without pets; saving the session's pets must not bring the old ones back.
    YG2::SetDefaultSaves();
    foundation::SessionData::Save(true);
    EXPECT_TRUE(Written().playerData.petsStorage.pets.empty());
}

// ---- creature-mode wallet -------------------------------------------------------------------------

TEST_F(ZumbrelWalletTest, CreditsLandInTheWalletWithSoundsOnlyForMoneyThatArrives) {
    struct Case {
        ValueType type;
        int32_t amount;
        bool sound;
    };
    // A sound needs a coin or diamond credit above zero. Wins are kept in silence, and boxes are
    // not kept here at all, but balanceChecked is raised once for every row, even when nothing
    // changed.
    const Case cases[] = {{ValueType::Coin, 100, true}, {ValueType::Coin, 0, false}, {ValueType::Diamond, 5, true},
                          {ValueType::Win, 2, false},   {ValueType::DefaultUpgradeBox, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", amount " << c.amount);
        ClearCaught();
        int before = checks;
        ValueSystem_Zumbrel::AddBalance(c.amount, c.type);
        EXPECT_EQ(sounds, c.sound ? Sounds{InterfaceSound::GetMoney} : Sounds{});
        EXPECT_EQ(checks, before + 1);
    }
    // The wallet starts with 2500, so the single credit of 100 makes 2600.
    EXPECT_EQ(money->text(), "$2600");
    EXPECT_EQ(diamonds->text(), "5");
    EXPECT_EQ(wins->text(), "2");
    YG::SavesYG written = Written();
    EXPECT_EQ(written.playerData.wallet.money, 2600);
    EXPECT_EQ(written.playerData.wallet.diamonds, 5);
    EXPECT_EQ(written.playerData.wallet.wins, 2);
}

TEST_F(ZumbrelWalletTest, ASpendWithoutFundsShowsTheNoMoneyToastAndPaysNothing) {
    // The fields are money, diamonds and wins, in that order.
    YG2::saves.playerData.wallet = {2500, 3, 1};
    struct Case {
        ValueType type;
        int32_t amount;
        bool paid;
    };
    // Money and diamonds are first asked for one more than there is, then for exactly what there
    // is, which must be paid down to 0. Boxes are no currency of this wallet, so even an amount of
    // 0 is refused.
    const Case cases[] = {{ValueType::Coin, 2501, false},    {ValueType::Coin, 2500, true},
                          {ValueType::Diamond, 4, false},    {ValueType::Diamond, 3, true},
                          {ValueType::Win, 1, true},         {ValueType::Win, 1, false},
                          {ValueType::AdvancedUpgradeBox, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << ", amount " << c.amount);
        ClearCaught();
        EXPECT_EQ(ValueSystem_Zumbrel::SubstractionBalance(c.amount, c.type), c.paid);
        EXPECT_EQ(messages, c.paid ? std::vector<std::string>{} : std::vector<std::string>{"Not enough money!"});
        // Neither outcome makes a sound here, unlike in the hub; a refusal is told by the message
        // alone.
        EXPECT_TRUE(sounds.empty());
    }
    EXPECT_EQ(money->text(), "$0");
    // Unlike in the hub, these spends do reach the stored record.
    YG::SavesYG written = Written();
    EXPECT_EQ(written.playerData.wallet.money, 0);
    EXPECT_EQ(written.playerData.wallet.diamonds, 0);
    EXPECT_EQ(written.playerData.wallet.wins, 0);
}

TEST_F(ZumbrelWalletTest, TheCompetitionKeepsItsCoinsInTheSceneAndSavesNoCoinSpend) {
    rules->isCompetition = true;
    // In a competition coins are counted in localMoney, apart from the 2500 in the record.
    wallet->localMoney = 1000;
    ValueSystem_Zumbrel::AddBalance(500, ValueType::Coin);
    EXPECT_EQ(wallet->localMoney, 1500);
    EXPECT_EQ(money->text(), "$1500");
    // The player's own count has to follow the wallet's after a credit as well as after a spend.
    EXPECT_EQ(players->realPlayer->localMoney, 1500);
    EXPECT_EQ(Written().playerData.wallet.money, 2500);

    // idSave grows by one with each write, so an unchanged value after the step below means that
    // nothing was saved.
    int writes = YG2::saves.idSave;
    EXPECT_TRUE(ValueSystem_Zumbrel::SubstractionBalance(1200, ValueType::Coin));
    EXPECT_EQ(wallet->localMoney, 300);
    EXPECT_EQ(players->realPlayer->localMoney, 300);
    // 1500 - 1200 leaves 300, so 301 is one too many. The 2500 in the record does not help to pay.
    EXPECT_FALSE(ValueSystem_Zumbrel::SubstractionBalance(301, ValueType::Coin));
    tw.Step(1);
    EXPECT_EQ(YG2::saves.idSave, writes);
    EXPECT_EQ(YG2::saves.playerData.wallet.money, 2500);

    // Diamonds won in the race are the record's, saved as ever.
    ValueSystem_Zumbrel::AddBalance(20, ValueType::Diamond);
    EXPECT_EQ(Written().playerData.wallet.diamonds, 20);
}

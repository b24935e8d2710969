/*
 * Checks the tower wallet through its static calls, from the number of icons for an amount to
 * credits, the icons' flight and payments. The fixture puts a ValueSystem_Drevik on a canvas with
 * two labels, a spawn area and two counters, so a call can be followed into the labels, the caught
 * sounds, the saved record and the icons under the spawn area. SetUp runs a frame and clears the
 * sounds, so each fixture test starts with nothing caught.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "minigames/drevik/ValueSystem_Drevik.h"
#include "tests/foundation/wallets/WalletTestSupport.h"

using foundation::InterfaceSound;
using foundation::ValueType;
using minigames::ValueSystem_Drevik;
using YG::YG2;

namespace {

using Sounds = std::vector<InterfaceSound>;

class DrevikWalletTest : public wallet_test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        tw->BeginBuild();
        engine::GameObject* canvasObject = tw->CreateGameObject("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        wallet = canvasObject->AddComponent<ValueSystem_Drevik>();
        // Element reads `wallet` to choose the parent, so the component has to be assigned before
        // these calls; with it still null the elements would not hang under the canvas.
        wallet->_balanceView = coins = Element("Coins")->gameObject()->AddComponent<engine::Text>();
        wallet->_winsView = wins = Element("Wins")->gameObject()->AddComponent<engine::Text>();
        wallet->spawnArea = area = Element("SpawnArea");
        wallet->targetPositionCoin = Element("CoinCounter");
        wallet->targetPositionWin = Element("WinCounter");
        wallet->coinPrefab = [](engine::World& w) {
            engine::GameObject* icon = w.CreateGameObject("CoinIcon");
            icon->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
            icon->AddComponent<engine::Image>();
            return icon;
        };
        wallet->winPrefab = wallet->coinPrefab;
        tw->EndBuild();
        tw.Frames(1);
        ClearCaught();
    }
    engine::RectTransform* Element(const char* name) {
        engine::GameObject* go = tw->CreateGameObject(name, wallet ? wallet->transform() : nullptr);
        return go->AddComponent<engine::RectTransform>();
    }
    // Icons are counted as children of the spawn area, so one that has arrived and is gone drops
    // out of the count.
    int Icons() const { return area->transform()->childCount(); }

    ValueSystem_Drevik* wallet = nullptr;
    engine::Text* coins = nullptr;
    engine::Text* wins = nullptr;
    engine::RectTransform* area = nullptr;
};

}  // namespace

TEST(DrevikIconCount, OneToTenIconsByTheAmount) {
    // The values fit one icon per five units, rounded down and held between 1 and 10: 9 gives 1,
    // 10 gives 2, 54 gives 10, and 500 stays at 10.
    const std::pair<int, int> cases[] = {{0, 1}, {4, 1}, {5, 1}, {9, 1}, {10, 2}, {54, 10}, {55, 10}, {500, 10}};
    for (auto [amount, icons] : cases) {
        SCOPED_TRACE(amount);
        EXPECT_EQ(ValueSystem_Drevik::IconCount(amount), icons);
    }
}

TEST_F(DrevikWalletTest, CoinsAndWinsGrowFlyTheirIconsAndSave) {
    ValueSystem_Drevik::AddBalance(1500, ValueType::Coin);
    ValueSystem_Drevik::AddBalance(3, ValueType::Win);
    ValueSystem_Drevik::AddBalance(9, ValueType::Diamond);  // not kept here
    // Three sounds for three calls: the diamond credit is heard as well, though neither balance
    // takes it.
    EXPECT_EQ(sounds, Sounds(3, InterfaceSound::GetMoney));
    EXPECT_EQ(coins->text(), "1.5K");
    EXPECT_EQ(wins->text(), "3");
    EXPECT_EQ(Icons(), 2);  // the first icon of each credit comes at once

    YG::SavesYG written = Written();
    EXPECT_EQ(written.playerData.drevikBalance, 1500);
    EXPECT_EQ(written.playerData.winDrevikBalance, 3);
}

TEST_F(DrevikWalletTest, IconsKeepComingWhileThePauseHoldsAndLeaveWhenTheyArrive) {
    tw->SetTimeScale(0);
    ValueSystem_Drevik::AddBalance(20, ValueType::Coin);  // 4 icons, 0.2 s apart
    // 20 / 5 gives icons at 0, 0.2, 0.4 and 0.6 s: two are out at 0.3 s and all four at 0.7 s,
    // before the first has ended its 1.3 s flight.
    tw.Step(0.3f);
    EXPECT_EQ(Icons(), 2);
    tw.Step(0.4f);
    EXPECT_EQ(Icons(), 4);
    // Each flies 0.3 s back and 1 s to the counter, then is gone.
    tw.Step(1.5f);
    EXPECT_EQ(Icons(), 0);
}

TEST_F(DrevikWalletTest, OnlyCoinsPayAndOnlyWhenThereAreEnough) {
    YG2::saves.playerData.drevikBalance = 100;
    YG2::saves.playerData.winDrevikBalance = 5;
    EXPECT_FALSE(ValueSystem_Drevik::SubstractionBalance(101, ValueType::Coin));
    EXPECT_EQ(sounds, Sounds{InterfaceSound::Error});
    ClearCaught();
    // Five wins are held, yet the payment is refused, and without the error sound that a shortage
    // of coins gives.
    EXPECT_FALSE(ValueSystem_Drevik::SubstractionBalance(1, ValueType::Win));
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(ValueSystem_Drevik::SubstractionBalance(100, ValueType::Coin));
    EXPECT_EQ(sounds, Sounds{InterfaceSound::Buy});
    EXPECT_EQ(Icons(), 0);
    YG::SavesYG written = Written();
    EXPECT_EQ(written.playerData.drevikBalance, 0);
    EXPECT_EQ(written.playerData.winDrevikBalance, 5);
}

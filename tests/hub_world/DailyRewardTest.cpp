/*
 * Runs the daily reward against a test world whose page, card container and fake services are
 * built once per test, while each simulated hub load adds a new reward component to the same
 * world. What passes from one load to the next is the saved player data and the clock, so tests
 * set those first and load afterwards. Results are read from the cards under the container, the
 * page's active flag, the saves and the calls the fakes recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/CardTargets.h"
#include "foundation/targets/RewardTargets.h"
#include "hub_world/rewards/DailyReward.h"
#include "hub_world/rewards/DailyRewardView.h"
#include "tests/support/TestWorld.h"

namespace {

using hub::DailyReward;
using hub::DailyRewardView;
using YG::YG2;

// What a day's claim reached: the clothes and cards it asked for.
class FakeClothes final : public engine::Behaviour, public services::IClothManager {
public:
    // Each entry is the cloth id with its equip flag, in call order.
    std::vector<std::pair<int, bool>> added;
    // Stays false even after AddCloth, so ownership never changes between claims.
    bool HasCloth(int) const override { return false; }
    void AddCloth(int id, bool equip) override { added.emplace_back(id, equip); }
    // Only catalogue index 4 yields an id, 11; any other index gives -1.
    int CatalogueClothId(int index) const override { return index == 4 ? 11 : -1; }
};
class FakeCards final : public engine::Behaviour, public services::ICollectionsManager {
public:
    std::vector<int> granted;
    int GetRandomCard() const override { return 0; }
    void AddCards(int cardId) override { granted.push_back(cardId); }
};

class DailyRewardTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG2::StartUp(tw.world());
        YG2::saves.playerData.gender = YG::Gender::Man;
        tw->BeginBuild();
        page = tw->CreateGameObject("DailyRewardPage")->AddComponent<foundation::Page>();
        page->pageName = "DailyReward";
        // The page starts hidden, so finding it active later shows that a reward opened it.
        page->gameObject()->SetActive(false);
        container = tw->CreateGameObject("Cards", page->transform())->transform();
        tw->CreateGameObject("PageManager")->AddComponent<foundation::PageManager>();
        clothes = tw->CreateGameObject("Clothes")->AddComponent<FakeClothes>();
        cards = tw->CreateGameObject("Cards")->AddComponent<FakeCards>();
        tw->EndBuild();
    }
    // A hub load: a fresh component that starts at once.
    DailyReward* Load() {
        tw->BeginBuild();
        auto* reward = tw->CreateGameObject("DailyReward")->AddComponent<DailyReward>();
        reward->_container = container;
        // Stands in for a card prefab: a factory that builds a button, the view and a child text
        // under the given parent. Today's card and the preview use the same one, so tests tell
        // them apart by order and by whether the button can be pressed.
        auto prefab = [](engine::World& w, engine::Transform* parent) {
            engine::GameObject* go = w.CreateGameObject("Card", parent);
            go->AddComponent<engine::Button>();
            auto* view = go->AddComponent<DailyRewardView>();
            view->amountView = w.CreateGameObject("Amount", go->transform())->AddComponent<engine::Text>();
            return view;
        };
        reward->_todayDay = prefab;
        reward->_tomorrowDay = prefab;
        // Three texts per day, one for each language; the tests read the middle one, so i = 0 is
        // expected to show "day 1".
        for (int i = 0; i < DailyReward::kDays; ++i) reward->_amountsNew[size_t(i)] = {"день", "day " + std::to_string(i + 1), "gün"};
        tw->EndBuild();
        tw.Frames(1);
        return reward;
    }
    // Lists the live cards in child order, today's first and the preview second. Cards already
    // marked for destruction are skipped, because they may remain children until the world removes
    // them.
    std::vector<DailyRewardView*> Cards() const {
        std::vector<DailyRewardView*> out;
        for (engine::Transform* c : container->children())
            if (auto* v = c->gameObject()->GetComponent<DailyRewardView>(); v && !c->gameObject()->isDestroying()) out.push_back(v);
        return out;
    }
    // A failed ASSERT here leaves only this helper, not the calling test, which then goes on with
    // its own checks.
    void Claim(DailyReward& reward) {
        auto shown = Cards();
        ASSERT_FALSE(shown.empty());
        ASSERT_TRUE(shown[0]->button->interactable);
        shown[0]->Action();
        tw.Frames(1);
    }
    // The clock is advanced in seconds: 24 * 60 minutes become 86400.
    void Minutes(int m) { tw.clock().Advance(double(m) * 60); }

    testing_support::TestWorld tw;
    foundation::Page* page = nullptr;
    engine::Transform* container = nullptr;
    FakeClothes* clothes = nullptr;
    FakeCards* cards = nullptr;
};

TEST_F(DailyRewardTest, DayOneOpensWithAPreviewAndTheNextDayComesOnlyTwentyFourHoursAfterTheClaim) {
    DailyReward* reward = Load();
    ASSERT_TRUE(page->gameObject()->activeSelf());
    auto shown = Cards();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->day, 1);
    EXPECT_EQ(shown[0]->amountView->text(), "day 1");
    EXPECT_EQ(shown[1]->day, 2);
    EXPECT_FALSE(shown[1]->button->interactable) << "the preview cannot be claimed";

    int coins = YG2::saves.playerData.balance;
    Claim(*reward);
    EXPECT_EQ(YG2::saves.playerData.balance, coins + 2000);
    EXPECT_TRUE(YG2::saves.playerData.rewardGiveDays[0]);
    EXPECT_EQ(YG2::saves.playerData.lastRewardTime, YG2::ServerTime());
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // Kept now because the clock moves on below, while the stored time must still be that of the
    // claim.
    const int64_t claimedAt = YG2::ServerTime();

    // 1439 minutes is one short of the full day, so this load must show nothing; the single minute
    // added afterwards reaches exactly 24 hours, which already counts.
    Minutes(24 * 60 - 1);
    Load();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_TRUE(Cards().empty());
    Minutes(1);
    Load();
    ASSERT_TRUE(page->gameObject()->activeSelf());
    EXPECT_EQ(Cards()[0]->day, 2);
    EXPECT_EQ(Cards()[1]->day, 3);

    // A quit keeps the claim's payment, flag and time on the device.
    tw->Quit();
    const std::string stored = tw.prefs().GetString("YG2_SavesData");
    EXPECT_NE(stored.find("\"balance\": " + std::to_string(coins + 2000)), std::string::npos);
    EXPECT_NE(stored.find("\"lastRewardTime\": " + std::to_string(claimedAt)), std::string::npos);
    EXPECT_NE(stored.find("\"rewardGiveDays\": [true, false"), std::string::npos) << stored.substr(0, 400);
}

TEST_F(DailyRewardTest, AnUnclaimedDayStaysAndTheLastDaysShowNoPreview) {
    // currentDay counts from zero: 4 means day 5, whose flag at index 4 is still false.
    YG2::saves.playerData.currentDay = 4;
    YG2::saves.playerData.rewardGiveDays = {true, true, true, true, false, false, false};
    Minutes(24 * 60 * 5);
    Load();
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_EQ(Cards()[0]->day, 5) << "unclaimed: the day does not move on";
    EXPECT_EQ(Cards()[1]->day, 6);
    // Index 5 is day 6 and index 6 is day 7; both show today's card alone.
    for (int current : {5, 6}) {
        YG2::saves.playerData.currentDay = current;
        Load();
        ASSERT_EQ(Cards().size(), 1u) << current;
        EXPECT_EQ(Cards()[0]->day, current + 1);
    }
}

TEST_F(DailyRewardTest, EachDayPaysItsRewardOnce) {
    // One row per day: the day number, then the increase expected in each currency, box and card
    // count.
    struct Day {
        int number, coins, diamonds, defaultBoxes, advancedBoxes, cards;
    } days[] = {{1, 2000, 0, 0, 0, 0}, {2, 5000, 25, 0, 0, 0}, {3, 0, 0, 1, 0, 0}, {4, 0, 0, 0, 0, 3},
                {5, 2500, 0, 0, 0, 0}, {6, 0, 0, 0, 1, 0},    {7, 0, 10, 0, 0, 0}};
    DailyReward* reward = Load();
    // ClaimReward is called directly and the clock stands still, so this covers the payments and
    // not the daily wait.
    for (const Day& d : days) {
        SCOPED_TRACE(d.number);
        // A full copy of the saves, so each difference below belongs to this day alone and not to
        // the sum of earlier claims.
        const YG::SavesYG before = YG2::saves;
        cards->granted.clear();
        clothes->added.clear();
        reward->ClaimReward(d.number);
        EXPECT_EQ(YG2::saves.playerData.balance - before.playerData.balance, d.coins);
        EXPECT_EQ(YG2::saves.playerData.diamond - before.playerData.diamond, d.diamonds);
        EXPECT_EQ(YG2::saves.killer.defaultUpgradeBox - before.killer.defaultUpgradeBox, d.defaultBoxes);
        EXPECT_EQ(YG2::saves.killer.advancedUpgradeBox - before.killer.advancedUpgradeBox, d.advancedBoxes);
        // The vector is a count and a value: day 4 expects {3, 3, 3}, three grants of card id 3,
        // and the other days an empty list.
        EXPECT_EQ(cards->granted, std::vector<int>(size_t(d.cards), 3));
        EXPECT_EQ(clothes->added.size(), d.number == 2 ? 1u : 0u);
        EXPECT_TRUE(YG2::saves.playerData.rewardGiveDays[size_t(d.number - 1)]);
    }
    // The list was cleared before day 7, so this covers that last claim only.
    EXPECT_EQ(clothes->added.size(), 0u);
    reward->ClaimReward(8);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "There is no day 8 to claim"));
}

TEST_F(DailyRewardTest, NoGenderNoBadDayAndASecondInitializationMovesThePreviewOn) {
    YG2::saves.playerData.gender = YG::Gender::None;
    DailyReward* reward = Load();
    EXPECT_FALSE(page->gameObject()->activeSelf()) << "waits for the gender";
    // The gender is picked: the gender page finds the daily reward through its interface.
    hub::IDailyReward* found = hub::FindNeighbour<hub::IDailyReward>(tw.world());
    // The cast matters: an interface base can sit at another address than the component that
    // implements it.
    ASSERT_EQ(found, static_cast<hub::IDailyReward*>(reward));
    // The saved gender is still None here, yet the cards appear: the wait for it holds back the
    // load, not Initialization itself.
    found->Initialization();
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_EQ(Cards()[1]->day, 2);
    reward->Initialization();
    tw.Frames(1);
    ASSERT_EQ(Cards().size(), 2u);
    EXPECT_EQ(Cards()[1]->day, 3) << "nextDay is added to: preview at index 2 x (day + 1)";
    // The third to fifth calls reach indices 3, 4 and 5, shown as days 4, 5 and 6.
    for (int preview : {4, 5, 6}) {
        reward->Initialization();
        tw.Frames(1);
        ASSERT_EQ(Cards().size(), 2u);
        EXPECT_EQ(Cards()[1]->day, preview);
    }
    reward->Initialization();
    tw.Frames(1);
    EXPECT_EQ(Cards().size(), 1u) << "index 6 is above 5: no preview";

    YG2::saves.playerData.gender = YG::Gender::Women;
    YG2::saves.playerData.currentDay = 9;
    // Hidden by hand, so an active page after the next load could only be that load's doing.
    page->gameObject()->SetActive(false);
    Load();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "The saved day 9 is not one of the 7 days"));
    // An out-of-range day is logged and left alone, neither clamped nor reset to the first day.
    EXPECT_EQ(YG2::saves.playerData.currentDay, 9) << "kept as stored";
}

}  // namespace

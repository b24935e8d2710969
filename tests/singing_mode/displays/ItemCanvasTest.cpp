/*
 * Checks which floating texts the item canvas shows around the player and what its single action
 * button does. Signs and eggs are announced through TextDisplayEvents, a frame lets the canvas
 * choose among them, and the tests read the chosen list or click the button. Clicks are followed
 * through to the balance in the save, the bar's slots, the stored records and the ad request. Both
 * the choice and the effects of a click are checked after a further frame, except for the ad
 * request, which is made at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "scenes/SingingPrefabs.h"
#include "singing_mode/displays/BuyDisplay.h"
#include "singing_mode/displays/ItemCanvasSystem.h"
#include "singing_mode/displays/TextDisplay.h"
#include "singing_mode/spawning/UpgradableSpawner.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

// A bare display whose text is its object's name, so a test can read the canvas's choice and its
// order by name.
class Sign final : public engine::Behaviour, public IObjectTextDisplay {
public:
    std::string GetTextOnDisplay() const override { return name(); }
    engine::Vector3 DisplayOffset() const override { return {0, 1, 0}; }
    bool IsAlwaysVisible() const override { return always; }
    bool always = false;
};

// Records what was asked for and grants nothing. A test plays the reward itself by calling
// PickUpEgg.
class FakeAds final : public engine::Behaviour, public services::IRewardedAd {
public:
    void SetStealEgg(services::IEgg* egg) override { stealEgg = egg; }
    void SetStealZumbrel(services::IUIEquipZone*) override {}
    void MyRewardAdvShow(const std::string& id) override { shown.push_back(id); }
    services::TargetRef<services::IEgg> stealEgg;
    std::vector<std::string> shown;
};

class ItemCanvasTest : public SingingFixture {
protected:
    // The base world comes first, as the canvas joins it. The closing frame runs before a test
    // announces its first display.
    void SetUp() override {
        SingingFixture::SetUp();
        tw->BeginBuild();
        player = tw->CreateGameObject("Player");
        engine::GameObject* buttons = tw->CreateGameObject("Buttons");
        canvas = tw->CreateGameObject("ItemCanvasSystem")->AddComponent<ItemCanvasSystem>();
        canvas->_textDisplayPrefab = scenes::MakeFloatingText;
        canvas->_buyDisplayPrefab = scenes::MakeActionButton;
        canvas->_buyDisplayCanvas = buttons->transform();
        // The player stays at the origin, so a position on one axis is also its distance from the
        // player.
        canvas->_playerTransform = player->transform();
        ads = tw->CreateGameObject("RewardedAD")->AddComponent<FakeAds>();
        tw->EndBuild();
        tw.Frames(1);
    }
    // The visibility flag is set before the sign is announced to the canvas.
    Sign* AddSign(const std::string& name, const engine::Vector3& at, bool always = false) {
        engine::GameObject* go = tw->CreateGameObject(name);
        go->transform()->SetPosition(at);
        auto* sign = go->AddComponent<Sign>();
        sign->always = always;
        TextDisplayEvents::RaiseDisplayEnabled(sign);
        return sign;
    }
    // The egg is announced but not placed, so it counts as being for sale, or as one to steal when
    // rival is true.
    Egg* BeltEgg(const engine::Vector3& at, bool rival = false) {
        Egg* e = Spawn<Egg>(egg, at);
        e->NowEnemy = rival;
        TextDisplayEvents::RaiseDisplayEnabled(e);
        return e;
    }
    std::string Caption() { return canvas->buyDisplay()->_titleText->text(); }
    int Balance() const { return YG::YG2::saves.playerData.balanceSingsZumbrel; }

    engine::GameObject* player = nullptr;
    ItemCanvasSystem* canvas = nullptr;
    FakeAds* ads = nullptr;
};

TEST_F(ItemCanvasTest, AlwaysVisibleTextsShowWithTheTwentyNearestAndFewerAreNotSorted) {
    AddSign("Billboard", {100, 0, 0}, true);
    // Distances run from 9.5 m for Near 0 down to 9.5 - 24 * 0.3 = 2.3 m for Near 24. All 25 are
    // in reach, and a higher number means nearer.
    for (int i = 0; i < 25; ++i) AddSign("Near " + std::to_string(i), {0, 0, 9.5f - 0.3f * float(i)});
    tw.Frames(1);
    // Twenty nearest plus the billboard, which is shown from 100 m away and does not use up one of
    // the twenty.
    ASSERT_EQ(canvas->chosenCount(), 21u);
    EXPECT_EQ(canvas->ShownTexts().size(), 21u);
    EXPECT_TRUE(canvas->chosen(0)->IsAlwaysVisible());
    // Entry 1 is Near 24 and entry 20 is Near 5, so Near 0 to Near 4 are the ones dropped.
    for (size_t i = 1; i < canvas->chosenCount(); ++i)
        EXPECT_EQ(dynamic_cast<const Sign*>(canvas->chosen(i))->name(), "Near " + std::to_string(24 - (i - 1)));
}

TEST_F(ItemCanvasTest, FifteenTextsInReachKeepTheirOrderAndTenMetresIsTheEdge) {
    // Sign 0 is the farthest at 7.5 m and Sign 14 the nearest at 0.5 m, so sorting by distance
    // would turn the order round and be noticed.
    for (int i = 0; i < 15; ++i) AddSign("Sign " + std::to_string(i), {0, 0, float(15 - i) * 0.5f});
    AddSign("At the edge", {10, 0, 0});
    AddSign("Beyond", {10.01f, 0, 0});
    tw.Frames(1);
    // Fifteen signs and the one at exactly 10 m make 16, below the limit of twenty. The one at
    // 10.01 m is left out.
    ASSERT_EQ(canvas->chosenCount(), 16u);
    for (size_t i = 0; i < 15; ++i) EXPECT_EQ(dynamic_cast<const Sign*>(canvas->chosen(i))->name(), "Sign " + std::to_string(i));
    EXPECT_EQ(dynamic_cast<const Sign*>(canvas->chosen(15))->name(), "At the edge");
}

TEST_F(ItemCanvasTest, TheButtonGoesOverTheNearestBuyableWithinThreeMetresWithItsCaption) {
    // One centimetre past the reach of the button; the next egg, at exactly 3 m, is within it.
    Egg* far = BeltEgg({3.01f, 0, 0});
    tw.Frames(1);
    EXPECT_FALSE(canvas->buyDisplay()->IsShown());
    Egg* near = BeltEgg({0, 0, 3});
    tw.Frames(1);
    ASSERT_TRUE(canvas->buyDisplay()->IsShown());
    EXPECT_EQ(canvas->buyDisplay()->_target.Get(), near->transform());
    // A placed egg costs its opening price of 50 while it counts and nothing once it is ready; on
    // the belt it costs 100. A rival's egg is offered for stealing instead.
    struct Row {
        bool rival, placed, counting;
        const char* caption;
    } rows[] = {
        {false, false, false, "Buy 100"},
        {false, true, true, "Skip 50"},
        {false, true, false, "Open"},
        {true, false, false, "Steal"},
    };
    // The flags change on an egg announced once, so the caption has to follow its state from frame
    // to frame without a new event.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.caption);
        near->NowEnemy = r.rival;
        near->Data.HasSpawned = r.placed;
        near->Data.HasActiveTimer = r.counting;
        tw.Frames(1);
        EXPECT_EQ(Caption(), r.caption);
    }
    (void)far;
}

TEST_F(ItemCanvasTest, BuyingPaysThePriceOrOpeningPriceAndAReadyEggOpensFree) {
    Egg* onBelt = BeltEgg({0, 0, 1});
    tw.Frames(1);
    // One short of the price: the click must leave the balance, the bar and the egg as they were.
    YG::YG2::saves.playerData.balanceSingsZumbrel = 99;
    canvas->buyDisplay()->Click();
    tw.Frames(1);
    EXPECT_EQ(Balance(), 99);
    EXPECT_TRUE(bar->GetSlots().empty());
    EXPECT_FALSE(onBelt->gameObject()->isDestroying());

    YG::YG2::saves.playerData.balanceSingsZumbrel = 1000;
    canvas->buyDisplay()->Click();
    tw.Frames(1);
    EXPECT_EQ(Balance(), 900);
    EXPECT_EQ(bar->GetSlots().size(), 1u);

    tw->Destroy(bar->GetSlots()[0]->GetItem()->gameObject());
    // Still counting, so the click pays the opening price, 900 - 50 = 850, and the egg hatches
    // into the first creature record.
    Egg* counting = PlacedEgg(5, {0, 0, 1});
    TextDisplayEvents::RaiseDisplayEnabled(counting);
    tw.Frames(2);
    canvas->buyDisplay()->Click();
    tw.Frames(1);
    EXPECT_EQ(Balance(), 850);
    EXPECT_EQ(saves->ZumbrelsData.size(), 1u);

    // A zero timer runs out within the two frames. Opening is then free: the balance stays at 850
    // and a second creature record appears.
    Egg* ready = PlacedEgg(0, {0, 0, 1});
    TextDisplayEvents::RaiseDisplayEnabled(ready);
    tw.Frames(2);
    ASSERT_FALSE(ready->HasActiveTimer());
    canvas->buyDisplay()->Click();
    tw.Frames(1);
    EXPECT_EQ(Balance(), 850);
    EXPECT_EQ(saves->ZumbrelsData.size(), 2u);
}

TEST_F(ItemCanvasTest, ARivalEggOnlyAsksForTheAdAndItsRewardHandsItOverEvenFromTheQueue) {
    Egg* rival = BeltEgg({0, 0, 1}, true);
    tw.Frames(1);
    int before = Balance();
    canvas->buyDisplay()->Click();
    // The click on a rival's egg sends the ad request with the egg as its target, and nothing
    // reaches the bar before the reward.
    EXPECT_EQ(ads->shown, std::vector<std::string>{"stealEgg_SingsZumbrel"});
    EXPECT_EQ(ads->stealEgg.Get(), rival);
    EXPECT_TRUE(bar->GetSlots().empty());

    // Before the reward the egg ran off the belt into its spawner's queue.
    tw->BeginBuild();
    auto* spawner = tw->CreateGameObject("Spawner")->AddComponent<IntervalSpawner>();
    spawner->spawnRate = 1000;
    spawner->config = std::make_shared<SpawnerConfig>(SpawnerConfig{{}, {}, {{egg, 1}}});
    tw->EndBuild();
    spawner->ReturnEggToPool(*rival);
    // Copied before the hand-over, so that the queue can be checked later without touching the egg
    // again.
    std::string id = rival->GetItemID();
    canvas->PickUpEgg(*rival);
    tw.Frames(1);
    EXPECT_EQ(Balance(), before);
    ASSERT_EQ(bar->GetSlots().size(), 1u);
    EXPECT_TRUE(bar->GetSlots()[0]->GetItem()->NowEnemy);
    // The hand-over must also take the egg out of the queue. Otherwise the spawner could later
    // give out an egg that is already in the bar.
    EXPECT_EQ(spawner->QueuedCount(id), 0u);
    Egg* next = spawner->SpawnToPoint({1, 0, 0, 0});
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->gameObject()->activeSelf());
}

}  // namespace
}  // namespace singing_test

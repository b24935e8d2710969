/*
 * Checks the card collection from its list file to the saved counts, the count texts, the notices
 * and the icons that fly across the screen. Collection builds a manager with the default list and
 * its views, and its first frame shows the saved counts, so a test that wants other counts sets
 * them beforehand. Grants go through the manager or through the service functions that look it up
 * in the scene. AddFlights is called after Collection by the tests that watch icons, as it needs
 * one template per loaded card. The last tests feed the list loader broken text.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YGInsides.h"
#include "foundation/targets/AdBreakTargets.h"
#include "foundation/targets/CardTargets.h"
#include "hub_world/cards/CardList.h"
#include "hub_world/cards/CollectionView.h"
#include "hub_world/cards/CollectionsManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::LogLevel;
using hub::CollectionsManager;
using hub::CollectionView;
using YG::YG2;

class CollectionsTest : public ::testing::Test {
protected:
    // English is chosen because the tests compare English names and notices. The language code is
    // global and outlives the fixture, so TearDown puts it back to Russian for the tests that run
    // after.
    void SetUp() override {
        YG2::StartUp(tw.world());
        services::SetFacadeLanguageCode("en");
    }
    void TearDown() override { services::SetFacadeLanguageCode("ru"); }

    // A view with its name and count texts and its icon.
    CollectionView* View(const std::string& name) {
        engine::GameObject* go = tw->CreateGameObject(name);
        auto* view = go->AddComponent<CollectionView>();
        view->cardName = tw->CreateGameObject(name + "Name")->AddComponent<engine::Text>();
        view->amount = tw->CreateGameObject(name + "Amount")->AddComponent<engine::Text>();
        view->icon = tw->CreateGameObject(name + "Icon")->AddComponent<engine::Image>();
        return view;
    }

    // The game's own card list, a page view per card and, with boards, a world view per card.
    CollectionsManager* Collection(bool boards = false) {
        auto* manager = tw->CreateGameObject("CollectionsManager")->AddComponent<CollectionsManager>();
        // The list is set first because its length decides how many views are added below.
        manager->SetCards(hub::CardList::LoadDefault());
        manager->thisInWorld = boards;
        for (size_t i = 0; i < manager->cards.size(); ++i) {
            manager->collectionsInventory.push_back(View("Page" + std::to_string(i)));
            // Board views are made in either case; the thisInWorld flag decides whether they are
            // filled. This lets a test see that they stay blank when it is off.
            manager->inWorld.push_back(View("Board" + std::to_string(i)));
        }
        tw.Frames(1);
        return manager;
    }
    // The text has the form owned/target, for example "2/3".
    static std::string Count(const engine::Ref<CollectionView>& view) { return view.Get()->amount.Get()->text(); }

    // A screen canvas with the spawn area in its middle and the target in its top-left corner, and
    // an icon template per card.
    engine::RectTransform* AddFlights(CollectionsManager* manager) {
        engine::GameObject* canvasObject = tw->CreateGameObject("Canvas");
        canvasObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1280, 720});
        manager->canvas = canvasObject->AddComponent<engine::Canvas>();
        auto* area = tw->CreateGameObject("SpawnArea", canvasObject->transform())->AddComponent<engine::RectTransform>();
        area->SetSizeDelta({200, 100});
        auto* target = tw->CreateGameObject("Target", canvasObject->transform())->AddComponent<engine::RectTransform>();
        // With the canvas centre as origin, its half size of 640 by 360 puts this point 80 from
        // the left edge and 60 from the top.
        target->SetAnchoredPosition({-560, 300});
        manager->spawnArea = area;
        manager->targetPositionItem = target;
        // The templates are functions that make an icon, one for each card, so their number has to
        // match the card list.
        manager->prefabs.assign(manager->cards.size(), [](engine::World& w) {
            engine::GameObject* icon = w.CreateGameObject("CardIcon");
            icon->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
            return icon;
        });
        tw.Frames(1);
        // The spawn area is returned because flying icons become its children, so its child count
        // is the number of icons in flight.
        return area;
    }

    testing_support::TestWorld tw;
};

TEST_F(CollectionsTest, TheGameCardListMatchesTheSavedCounts) {
    const hub::CardList list = hub::CardList::LoadDefault();
    // The sizes have to match because a card's position in the list is also its position in the
    // saved counts; for the same reason each id must equal its index below.
    ASSERT_EQ(list.cards.size(), YG2::saves.playerData.cards.size());
    ASSERT_EQ(list.partNames.size(), list.cards.size());
    for (size_t i = 0; i < list.cards.size(); ++i) {
        EXPECT_EQ(list.cards[i].id, int(i));
        EXPECT_GT(list.cards[i].maxAmount, 0);
        EXPECT_FALSE(list.cards[i].cardName.ru.empty() || list.cards[i].cardName.tr.empty());
        EXPECT_FALSE(list.pictures[i].empty()) << "card " << i << " has nothing to paint its icon from";
    }
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0) << tw.log().Dump();
}

TEST_F(CollectionsTest, StartShowsSavedCountsAndGrantsGrowPastTheTarget) {
    // Written before the manager exists, so these are the counts its start finds. Card 2 already
    // exceeds its target of 5.
    YG2::saves.playerData.cards = {2, 0, 7, 1};
    CollectionsManager* manager = Collection();
    EXPECT_EQ(Count(manager->collectionsInventory[0]), "2/3");
    EXPECT_EQ(Count(manager->collectionsInventory[2]), "7/5");
    EXPECT_EQ(manager->collectionsInventory[1].Get()->cardName.Get()->text(), "Cloud Racer");
    EXPECT_EQ(manager->collectionsInventory[1].Get()->icon.Get()->sprite, "card_cloud_racer");

    manager->AddCards(0);
    manager->AddCards(0);
    EXPECT_EQ(Count(manager->collectionsInventory[0]), "4/3");  // not capped at the target
    EXPECT_EQ(manager->cards[0].currentAmount, 4);
    // A grant changes both the card's own amount and the saved array, and leaves the other cards
    // as they were.
    EXPECT_EQ(YG2::saves.playerData.cards, (std::array<int32_t, 4>{4, 0, 7, 1}));
}

TEST_F(CollectionsTest, DayFourGrantsCardThreeThreeTimesWithANoticeEach) {
    CollectionsManager* manager = Collection();
    // Goes through the service function, which finds the manager in the scene by itself and
    // returns true when it did.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(services::GrantCard(tw.world(), 3));
    EXPECT_EQ(YG2::saves.playerData.cards[3], 3);
    EXPECT_EQ(Count(manager->collectionsInventory[3]), "3/6");
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "Have you received the item: Umbrella handle"), 3) << tw.log().Dump();
}

TEST_F(CollectionsTest, EachGrantFliesAnIconThatArrivesWhileTheGameIsPaused) {
    CollectionsManager* manager = Collection();
    engine::RectTransform* area = AddFlights(manager);
    // With a time scale of 0 scaled time stands still, so the icons can arrive only if their
    // flight runs on unscaled time.
    tw->SetTimeScale(0);
    for (int i = 0; i < 3; ++i) services::GrantCard(tw.world(), 3);
    ASSERT_EQ(area->transform()->childCount(), 3);
    // Follows the first icon. The pointer is good only until the icon arrives, so after that the
    // test looks at the child count alone.
    auto* icon = area->transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
    const engine::Vector2 start = icon->anchoredPosition();
    EXPECT_LE(std::abs(start.x), 100.0f);  // a point of the 200 x 100 area
    EXPECT_LE(std::abs(start.y), 50.0f);

    // The flight is sampled at 0.3 s, 1.1 s and 1.4 s: in the hop, on the way to the target, and
    // just past its end at 1.3 s.
    tw.Step(0.3f);  // the hop straight down
    EXPECT_NEAR(icon->anchoredPosition().x, start.x, 0.5f);
    EXPECT_LT(icon->anchoredPosition().y, start.y - 40);
    tw.Step(0.8f);  // on the way to the target, up and to the left
    EXPECT_LT(icon->anchoredPosition().x, start.x - 200);
    EXPECT_EQ(area->transform()->childCount(), 3);
    tw.Step(0.3f);  // 1.3 s of flight: arrived and gone
    EXPECT_EQ(area->transform()->childCount(), 0);
}

TEST_F(CollectionsTest, SeveralIconsOfOneGrantComeAFifthOfASecondApart) {
    CollectionsManager* manager = Collection();
    engine::RectTransform* area = AddFlights(manager);
    tw->SetTimeScale(0);
    // Three icons for card 1. The first appears at once and the others at 0.2 s and 0.4 s, so the
    // checks at 0.25 s and 0.45 s each find one more. The whole group gives a single notice.
    manager->SpawnCoins(3, 1);
    EXPECT_EQ(area->transform()->childCount(), 1);
    tw.Step(0.25f);
    EXPECT_EQ(area->transform()->childCount(), 2);
    tw.Step(0.2f);
    EXPECT_EQ(area->transform()->childCount(), 3);
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "Have you received the item: Racer's handlebar"), 1);
}

TEST_F(CollectionsTest, TheNoticeHeaderFollowsTheFacadeLanguage) {
    struct Case {
        const char* code;
        const char* header;
    };
    for (const Case& c : {Case{"ru", "Вы получили деталь: "}, Case{"en", "Have you received the item: "},
                          Case{"tr", "Ogeyi aldiniz: "}, Case{"de", ""}}) {
        EXPECT_EQ(CollectionsManager::NoticeHeader(c.code), c.header) << c.code;
    }
    CollectionsManager* manager = Collection();
    // An unknown language has an empty header, so the notice is the part's name alone, here in
    // English.
    services::SetFacadeLanguageCode("de");
    manager->AddCards(1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "[NotificationManager] Racer's handlebar")) << tw.log().Dump();
}

TEST_F(CollectionsTest, WorldBoardsShowOnlyWhenTheSceneHasThem) {
    CollectionsManager* without = Collection(false);
    without->AddCards(2);
    EXPECT_EQ(Count(without->collectionsInventory[2]), "1/5");
    // The board text is still empty although the page view has already changed to 1/5.
    EXPECT_EQ(Count(without->inWorld[2]), "");

    without->thisInWorld = true;
    // Switching the flag on fills nothing by itself; the refresh copies the current counts to the
    // boards without another grant.
    without->UpdateView();
    EXPECT_EQ(Count(without->inWorld[2]), "1/5");
}

TEST_F(CollectionsTest, OutOfRangeCardsAreLoggedAndChangeNothing) {
    CollectionsManager* manager = Collection();
    // -1 and 4 lie just outside the four cards, at either end.
    for (int bad : {-1, 4, 1000}) {
        manager->AddCards(bad);
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Card " + std::to_string(bad) + " is not in the collection"))
            << bad;
    }
    EXPECT_EQ(YG2::saves.playerData.cards, (std::array<int32_t, 4>{0, 0, 0, 0}));
    EXPECT_FALSE(tw.log().Contains("Have you received"));

    // A card list longer than the saved counts: the extra card starts at 0 and cannot be granted.
    hub::Card extra;
    // Index 4 exists in the card list but not in the saved array, which has four places. The grant
    // therefore has to be checked against the saved counts as well, or it would write past their
    // end.
    extra.id = 4;
    manager->cards.push_back(extra);
    manager->LoadCounts();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "cards without a saved count stay at 0"));
    manager->AddCards(4);
    EXPECT_EQ(manager->cards[4].currentAmount, 0);
}

TEST_F(CollectionsTest, RandomCardsCoverTheListAndAreSaved) {
    Collection();
    std::array<int, 4> seen{};
    for (int i = 0; i < 200; ++i) {
        // Drawing a card only picks an id; the total of 1 after the grant below shows that these
        // 200 draws added nothing.
        const int id = services::FindInScene<services::ICollectionsManager>(tw.world())->GetRandomCard();
        ASSERT_GE(id, 0);
        ASSERT_LT(id, 4);
        ++seen[size_t(id)];
    }
    // With four equally likely cards, the chance that 200 draws miss one is about 4 * 0.75^200, or
    // 1 in 10^24, so this does not fail by bad luck.
    for (int n : seen) EXPECT_GT(n, 0);

    EXPECT_TRUE(services::GrantRandomCard(tw.world()));
    int total = 0;
    for (int n : YG2::saves.playerData.cards) total += n;
    EXPECT_EQ(total, 1);

    tw.Step(1);  // a deferred save goes out
    const std::array<int32_t, 4> granted = YG2::saves.playerData.cards;
    // The counts in memory are cleared first, so the values after loading can have come only from
    // the stored save.
    YG2::saves.playerData.cards = {};
    YG::Insides::YGInsides::LoadLocal();
    EXPECT_EQ(YG2::saves.playerData.cards, granted);
}

TEST_F(CollectionsTest, AGrantInASceneWithoutACollectionWarnsAndSkips) {
    // No manager was created in this test. Each call returns false and logs its own warning, which
    // makes two.
    EXPECT_FALSE(services::GrantCard(tw.world(), 0));
    EXPECT_FALSE(services::GrantRandomCard(tw.world()));
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "No card collection in this scene"), 2);
    EXPECT_EQ(YG2::saves.playerData.cards, (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST_F(CollectionsTest, ABrokenCardListEndsBeforeTheBrokenEntry) {
    const char* json = R"([
        {"id": 0, "name": {"ru": "a", "en": "a", "tr": "a"}, "part": {"ru": "p", "en": "p", "tr": "p"},
         "maxAmount": 3, "icon": "i"},
        {"id": 5, "name": {"ru": "b", "en": "b", "tr": "b"}, "part": {"ru": "p", "en": "p", "tr": "p"},
         "maxAmount": 3, "icon": "i"},
        {"id": 2, "name": {"ru": "c", "en": "c", "tr": "c"}, "part": {"ru": "p", "en": "p", "tr": "p"},
         "maxAmount": 3, "icon": "i"}
    ])";
    // The second entry has id 5 at index 1. Reading stops there, so the third entry is dropped too
    // although it is well formed; skipping just the broken one would shift later cards away from
    // their saved counts.
    EXPECT_EQ(hub::CardList::LoadText(json, "test").cards.size(), 1u);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "entry 1 is broken"));
    EXPECT_TRUE(hub::CardList::LoadText("{not json", "test").cards.empty());
    const char* badPicture = R"([{"id": 0, "name": {"ru": "a", "en": "a", "tr": "a"}, "part": {"ru": "p", "en": "p", "tr": "p"},
                                  "maxAmount": 3, "icon": "i", "picture": [{"shape": "Teapot"}]}])";
    // An unknown shape in the picture breaks its whole entry, and as this is the first one,
    // nothing is left. Text that is not JSON and a file that cannot be found also give an empty
    // list.
    EXPECT_TRUE(hub::CardList::LoadText(badPicture, "test").cards.empty());
    EXPECT_TRUE(hub::CardList::Load("/nonexistent/cards.json").cards.empty());
}

// The count after the slash is a whole number of 0 or more; one beyond the 32-bit range is not
// cut to some other number, and a number too large elsewhere in the file loses nothing.
TEST_F(CollectionsTest, ACardsTargetIsAWholeNumberOfZeroOrMore) {
    struct Case {
        const char* maxAmount;
        size_t kept;
    } cases[] = {{"3", 2}, {"0", 2}, {"-3", 1}, {"4294967298", 1}, {"1.5", 1}, {"\"3\"", 1}};
    for (const Case& c : cases) {
        // The first entry carries 1e400, beyond the range of a double, under a key the card does
        // not need. It has to load all the same, so one card is kept even in the broken cases.
        const std::string json = std::string(R"([
            {"id": 0, "name": {"ru": "a", "en": "a", "tr": "a"}, "part": {"ru": "p", "en": "p", "tr": "p"},
             "maxAmount": 3, "icon": "i", "weight": 1e400},
            {"id": 1, "name": {"ru": "b", "en": "b", "tr": "b"}, "part": {"ru": "p", "en": "p", "tr": "p"},
             "maxAmount": )") + c.maxAmount + R"(, "icon": "i"}])";
        // The log keeps growing through the loop, so each case is measured against the count
        // before it. The comparison in the expected value adds 1 exactly when the second entry was
        // refused.
        const int errorsBefore = tw.log().Count(LogLevel::Error, "cards.json: entry 1 is broken");
        const hub::CardList list = hub::CardList::LoadText(json, "cards.json");
        ASSERT_EQ(list.cards.size(), c.kept) << c.maxAmount;
        EXPECT_EQ(list.cards[0].maxAmount, 3);
        EXPECT_EQ(tw.log().Count(LogLevel::Error, "cards.json: entry 1 is broken"), errorsBefore + (c.kept == 1))
            << c.maxAmount;
        if (c.kept == 2) {
            // Reached only for "3" and "0", so the conversion never sees the number that would
            // overflow an int.
            EXPECT_EQ(list.cards[1].maxAmount, std::stoi(c.maxAmount));
        }
    }
}

}  // namespace

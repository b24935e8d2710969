/*
 * Runs the sticker shop in a small world of five stickers, two spots, a wallet and the page that
 * shows the list. A test that needs saved data writes it to the static record before Build, whose
 * closing frame lets the components work from it. Then a spot's Action opens the page and becomes
 * the target, and an entry's Action pays if it must and puts its picture on that spot. Results are
 * read back from the record, the entries and the log. The last test builds no scene and checks how
 * sticker lists are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/PageManager.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"
#include "hub_world/stickers/StickerManager.h"
#include "hub_world/stickers/StickerPoint.h"
#include "hub_world/stickers/StickerView.h"
#include "tests/support/TestWorld.h"

namespace {

using hub::Sticker;
using hub::StickerManager;
using hub::StickerPoint;
using hub::StickerView;
using foundation::ValueType;
using YG::YG2;

class StickerTest : public ::testing::Test {
protected:
    void SetUp() override { YG2::StartUp(tw.world()); }
    // Everything is created between BeginBuild and EndBuild so that the objects can be wired to
    // each other first; the frame after that is the first to run with the whole scene in place.
    void Build() {
        tw->BeginBuild();
        page = tw->CreateGameObject("StickersPage")->AddComponent<foundation::Page>();
        page->pageName = "Stickers";
        // The page starts closed, so finding it active later proves that a spot's Action opened
        // it.
        page->gameObject()->SetActive(false);
        tw->CreateGameObject("PageManager")->AddComponent<foundation::PageManager>();
        tw->CreateGameObject("Wallet")->AddComponent<foundation::ValueSystem>();
        manager = tw->CreateGameObject("StickerManager")->AddComponent<StickerManager>();
        // Ids 0 to 4: two coins stickers, a free one, a diamond one and one in upgrade boxes.
        manager->allSticker = {{0, "a", ValueType::Coin, 300}, {1, "b", ValueType::Coin, 100}, {2, "c", ValueType::Coin, 0},
                               {3, "d", ValueType::Diamond, 10}, {4, "e", ValueType::DefaultUpgradeBox, 1}};
        list = tw->CreateGameObject("List")->transform();
        manager->_container = list;
        manager->_stickerPrefab = [](engine::World& w, engine::Transform* parent) {
            auto* view = w.CreateGameObject("Entry", parent)->AddComponent<StickerView>();
            view->price = w.CreateGameObject("Price", view->transform())->AddComponent<engine::Text>();
            return view;
        };
        for (int id = 0; id < 2; ++id) {
            engine::GameObject* go = tw->CreateGameObject("Spot" + std::to_string(id));
            auto* point = go->AddComponent<StickerPoint>();
            point->pointId = id;
            point->sprite = tw->CreateGameObject("Picture", go->transform())->AddComponent<engine::SpriteRenderer>();
            // This object stands for the empty spot: it is active while no sticker is shown and
            // goes inactive once one is.
            point->_turnOffObject = tw->CreateGameObject("Empty", go->transform());
            // Pushed in id order, so points[n] is the spot whose pointId is n.
            points.push_back(point);
        }
        tw->EndBuild();
        tw.Frames(1);
    }
    std::vector<StickerView*> Entries() const {
        std::vector<StickerView*> out;
        // Entries already marked for destruction can still be children of the list; counting them
        // would show an id twice after the list is rebuilt.
        for (engine::Transform* c : list->children())
            if (!c->gameObject()->isDestroying()) out.push_back(c->gameObject()->GetComponent<StickerView>());
        return out;
    }
    std::vector<int> Order() const {
        std::vector<int> ids;
        for (StickerView* v : Entries()) ids.push_back(v->sticker.id);
        return ids;
    }
    // Gives null for an id that is not shown. The tests use the result unchecked, as ids 0 to 4
    // are all listed, and look an entry up anew for each use instead of holding a pointer across a
    // purchase.
    StickerView* Entry(int id) const {
        for (StickerView* v : Entries())
            if (v->sticker.id == id) return v;
        return nullptr;
    }

    testing_support::TestWorld tw;
    foundation::Page* page = nullptr;
    StickerManager* manager = nullptr;
    engine::Transform* list = nullptr;
    std::vector<StickerPoint*> points;
};

TEST_F(StickerTest, OwnedAndFreeStickersComeFirstAndPricesShowByCurrency) {
    YG2::saves.playerData.buyStickers = {3};
    Build();
    // Sticker 2 is free and 3 is owned, so they lead; within both groups the list's own order
    // stays, which gives 2, 3 and then 0, 1, 4.
    EXPECT_EQ(Order(), (std::vector<int>{2, 3, 0, 1, 4}));
    EXPECT_EQ(manager->allSticker[0].id, 0) << "the list itself keeps its order";
    EXPECT_FALSE(Entry(2)->price->gameObject()->activeSelf());
    EXPECT_TRUE(Entry(0)->price->gameObject()->activeSelf());
    EXPECT_EQ(Entry(0)->price->text(), "300<sprite name=\"coin\">");
    EXPECT_EQ(Entry(4)->price->text(), "") << "a price in upgrade boxes keeps the entry's text";
}

TEST_F(StickerTest, BuyingSpraysAtOnceMovesTheStickerUpAndASecondSprayReplacesTheSpotsEntry) {
    Build();
    points[1]->Action();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    // 250 lies between the two coin prices, so one balance covers both outcomes: 300 is refused
    // with nothing saved, 100 is paid and leaves 150.
    YG2::saves.playerData.balance = 250;
    Entry(0)->Action();  // 300: too dear
    EXPECT_TRUE(YG2::saves.playerData.buyStickers.empty());
    EXPECT_TRUE(YG2::saves.playerData.stickers.empty());
    Entry(1)->Action();
    tw.Frames(1);
    EXPECT_EQ(YG2::saves.playerData.balance, 150);
    EXPECT_EQ(YG2::saves.playerData.buyStickers, (std::vector<int32_t>{1}));
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 0, 3, 4}));
    EXPECT_FALSE(Entry(1)->price->gameObject()->activeSelf());
    EXPECT_EQ(points[1]->sprite->sprite, "b");
    EXPECT_FALSE(points[1]->_turnOffObject->activeSelf());
    // Sticker 2 is free and spot 1 is still the target, so this choice overwrites the pair (1, 1)
    // with (1, 2) and the record keeps a single entry for the spot.
    Entry(2)->Action();
    const auto& saved = YG2::saves.playerData.stickers;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].pointId, 1);
    EXPECT_EQ(saved[0].stickerId, 2);
    EXPECT_TRUE(points[0]->_turnOffObject->activeSelf()) << "the other spot stays empty";
}

TEST_F(StickerTest, ASpotShowsItsOwnStickerAfterAReloadAndAnUnknownOneIsLogged) {
    YG2::saves.playerData.buyStickers = {3};
    // Each pair is a spot id and a sticker id. Sticker 9 is outside ids 0 to 4, so spot 1 must
    // stay empty and log an error.
    YG2::saves.playerData.stickers = {{0, 3}, {1, 9}};
    Build();
    // The shown order here is 2, 3, 0, 1, 4, so taking position 3 of it would give sticker 1 and
    // picture "b".
    EXPECT_EQ(points[0]->sprite->sprite, "d") << "found by id, whatever the list's shown order";
    EXPECT_TRUE(points[1]->_turnOffObject->activeSelf());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Spot 1 keeps sticker 9, which the list does not have"));
}

TEST(StickerListTest, TheGamesStickersAndABrokenEntryEndsTheList) {
    // The loaders take no world, yet their errors are read from this one's log, so it has to exist
    // before they are called.
    testing_support::TestWorld tw;
    auto stickers = hub::LoadDefaultStickers();
    ASSERT_EQ(stickers.size(), 7u);
    EXPECT_TRUE(stickers[0].IsFree());
    EXPECT_EQ(stickers[6].valueType, ValueType::DefaultUpgradeBox);
    // Entry 0 is sound and is kept, while entry 1 names the currency "Gold" and is refused, which
    // leaves a size of 1.
    auto broken = hub::LoadStickers(R"([{"id": 0, "image": "x", "currency": "Coin", "color": [1, 1, 1, 1]}, {"id": 1, "image": "y", "currency": "Gold", "color": [1, 1, 1, 1]}])",
                                    "s.json");
    EXPECT_EQ(broken.size(), 1u);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Sticker list s.json: entry 1 is broken"));
    // A colour beyond the float range is broken, not an infinite paint.
    EXPECT_TRUE(hub::LoadStickers(R"([{"id": 0, "image": "x", "currency": "Coin", "color": [1, 1e300, 1, 1]}])", "far.json").empty());
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Sticker list far.json: entry 0 is broken"));
}

}  // namespace

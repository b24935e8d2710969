/*
 * Checks the shop that offers missed eggs again for ten seconds, and the strip of icons that
 * mirrors its cards. An egg passed to AddItemInShop becomes a card with a countdown; BuyItem puts
 * that card's egg in the bar and the save data at no cost. Cards and icons come from prefab
 * functions, and time moves only through the world's steps. The last test links shop and strip
 * both ways and follows an icon through its pool.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "singing_mode/shops/MissingItemShop.h"
#include "singing_mode/shops/MissingItemViewer.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

class MissingItemShopTest : public SingingFixture {
protected:
    void SetUp() override {
        SingingFixture::SetUp();
        tw->BeginBuild();
        shop = tw->CreateGameObject("Shop")->AddComponent<MissingItemShop>();
        shop->_missingItemPrefab = [](engine::World& w, engine::Transform* parent) {
            auto* card = w.CreateGameObject("Card", parent)->AddComponent<MissingItemData>();
            // The shop writes the remaining seconds here, so the card needs its text before it is
            // used.
            card->TimerText = w.CreateGameObject("Timer", card->transform())->AddComponent<engine::Text>();
            return card;
        };
        tw->EndBuild();
        tw.Frames(1);
    }
    // The eggs come from one template and differ only in the data set on them. That is why cards
    // of different rarity can still share an icon.
    Egg* MissedEgg(Rarity rarity) {
        Egg* e = Spawn<Egg>(egg, {0, 0, 10});
        e->Data.Rarity = rarity;
        return e;
    }
    MissingItemShop* shop = nullptr;
};

TEST_F(MissingItemShopTest, ACardLastsItsTenSecondsAndAClaimIsFreeAndSaved) {
    shop->AddItemInShop(*MissedEgg(Rarity::Rare));
    ASSERT_EQ(shop->activeItems().size(), 1u);
    EXPECT_EQ(shop->activeItems()[0]->TimerText->text(), "10s");
    tw.Step(8.5f);
    ASSERT_EQ(shop->activeItems().size(), 1u);
    // The steps add up to 10.1 s, just past the card's ten; at 8.5 s it was still there.
    tw.Step(1.6f);
    EXPECT_TRUE(shop->activeItems().empty()) << "gone at the tick that brings it to 0";

    int before = YG::YG2::saves.playerData.balanceSingsZumbrel;
    shop->AddItemInShop(*MissedEgg(Rarity::Rare));
    shop->BuyItem(*shop->activeItems()[0].Get());
    EXPECT_EQ(YG::YG2::saves.playerData.balanceSingsZumbrel, before);
    ASSERT_EQ(bar->GetSlots().size(), 1u);
    EXPECT_EQ(dynamic_cast<Egg*>(bar->GetSlots()[0]->GetItem())->Data.Rarity, Rarity::Rare);
    EXPECT_EQ(saves->EggsData.size(), 1u);
}

TEST_F(MissingItemShopTest, CardsKeepTheirOwnEggAndAClaimTakesTheNewerCardOfOneIcon) {
    Egg* reused = MissedEgg(Rarity::Epic);
    shop->AddItemInShop(*reused);
    tw.Step(2.0f);
    shop->AddItemInShop(*MissedEgg(Rarity::Common));
    // The belt reuses the first egg object with a new roll: its card keeps the egg it offered.
    reused->Data.Rarity = Rarity::Mythical;
    // Both handles are taken before the claim, because the claim changes the list they come from.
    auto older = shop->activeItems()[0];
    auto newer = shop->activeItems()[1];
    // The claim gives the egg of the card passed in but removes the newest card with the same
    // icon. The older card therefore stays and can be claimed a second time, which makes two saved
    // eggs.
    shop->BuyItem(*older.Get());
    ASSERT_EQ(shop->activeItems().size(), 1u);
    EXPECT_EQ(shop->activeItems()[0].Get(), older.Get()) << "the newer card of that icon goes";
    EXPECT_EQ(dynamic_cast<Egg*>(bar->GetSlots()[0]->GetItem())->Data.Rarity, Rarity::Epic);
    shop->BuyItem(*older.Get());
    EXPECT_TRUE(shop->activeItems().empty());
    EXPECT_EQ(saves->EggsData.size(), 2u);
    (void)newer;
}

TEST_F(MissingItemShopTest, TheStripShowsAnIconPerCardUntilItsCardRunsOutOrIsClaimed) {
    tw->BeginBuild();
    auto* viewer = tw->CreateGameObject("Strip")->AddComponent<MissingItemViewer>();
    viewer->_prefab = [](engine::World& w, engine::Transform* parent) {
        auto* icon = w.CreateGameObject("Icon", parent)->AddComponent<ItemViewerData>();
        icon->BackgroundImage = w.CreateGameObject("Back", icon->transform())->AddComponent<engine::Image>();
        return icon;
    };
    viewer->_shop = shop;
    shop->_viewer = viewer;
    tw->EndBuild();

    // Golden is the case that turns the background image on; the Common egg added later keeps the
    // default variant, and its background stays off.
    Egg* golden = MissedEgg(Rarity::Rare);
    golden->Data.Variant = Variant::Golden;
    shop->AddItemInShop(*golden);
    tw.Step(3.0f);
    shop->AddItemInShop(*MissedEgg(Rarity::Common));
    ASSERT_EQ(viewer->activeIcons().size(), 2u);
    // A plain pointer is enough here because an icon is switched off and kept when its card ends,
    // not destroyed. The test compares it again after the reuse.
    ItemViewerData* first = viewer->activeIcons()[0].Get();
    EXPECT_TRUE(first->BackgroundImage->gameObject()->activeSelf()) << "a golden egg shows its variant";
    EXPECT_FALSE(viewer->activeIcons()[1]->BackgroundImage->gameObject()->activeSelf());

    // The first card runs out: its icon goes back to the pool and is reused by the next card.
    tw.Step(7.5f);
    // The first card is now 10.5 s old and gone, while the second, added 3 s later, is at 7.5 s
    // and still shown.
    ASSERT_EQ(viewer->activeIcons().size(), 1u);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    shop->AddItemInShop(*MissedEgg(Rarity::Epic));
    EXPECT_EQ(viewer->activeIcons().back().Get(), first);
    // Two cards are left, the Common one and the new Epic one. Claiming the last card twice clears
    // both, and their icons must go with them.
    shop->BuyItem(*shop->activeItems().back().Get());
    shop->BuyItem(*shop->activeItems().back().Get());
    EXPECT_TRUE(viewer->activeIcons().empty());
    EXPECT_FALSE(tw.log().Contains(engine::LogLevel::Error, "MissingItemShop not selected in inspector"));
}

}  // namespace
}  // namespace singing_test

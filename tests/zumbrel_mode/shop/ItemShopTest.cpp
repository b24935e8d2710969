// The item shop: cards built from the product list, an owned item's button off, a purchase paid
// once, and the price sign.
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/items/Inventory.h"
#include "zumbrel_mode/shop/ItemProduct.h"
#include "zumbrel_mode/shop/Shop_Zumbrel.h"

namespace zumbrel_test {
namespace {

using zumbrel::ItemProduct;
using zumbrel::Shop_Zumbrel;

// Builds a shop and an inventory over the same two items, one priced in coins and one in diamonds,
// and checks the cards, the purchases and the refusals. MakeItem supplies the products; the build
// hook hands them to both components and gives the shop a small card prefab with a price, a name
// and a buy button. Tests set the wallet after Build(), but a stored record before it, because the
// cards read ownership when they are made. Purchases are then checked in the saved wallet and item
// list.
std::shared_ptr<zumbrel::Item> MakeItem(std::string id, foundation::ValueType currency, int price) {
    auto item = std::make_shared<zumbrel::Item>();
    item->id = std::move(id);
    item->itemName = {"Пружина", "Spring", "Yay"};
    item->kind = "SpringJump";
    item->valueType = currency;
    item->price = price;
    return item;
}

class ItemShopTest : public ZumbrelModeTest {
protected:
    ItemShopTest() {
        extraBuild = [this](engine::World& w) {
            auto* inventory = w.CreateGameObject("Inventory")->AddComponent<zumbrel::Inventory>();
            // Inventory and shop receive the same shared items, so an id bought in the shop is one
            // the inventory knows.
            inventory->allItems = {products.begin(), products.end()};
            inventory->_container = w.CreateGameObject("Hotbar")->transform();
            shop = w.CreateGameObject("Shop")->AddComponent<Shop_Zumbrel>();
            shop->products = {products.begin(), products.end()};
            shop->_container = w.CreateGameObject("Cards")->transform();
            shop->_itemProduct = [](engine::World& world) {
                engine::GameObject* card = world.CreateGameObject("Card");
                auto* product = card->AddComponent<ItemProduct>();
                product->itemPrice_view = world.CreateGameObject("Price", card->transform())->AddComponent<engine::Text>();
                product->itemName_view = world.CreateGameObject("Name", card->transform())->AddComponent<engine::Text>();
                // The listener keeps a checked reference instead of a raw pointer, so a press
                // after the card is gone does nothing.
                engine::Ref<ItemProduct> self = product;
                world.CreateGameObject("Buy", card->transform())->AddComponent<engine::Button>()->onClick.AddListener(
                    [self] { if (ItemProduct* p = self.Get()) p->Buy(); });
                return card;
            };
        };
    }

    // at() throws for a missing card, so a wrong index fails the test instead of reading past the
    // end.
    ItemProduct* Card(size_t i) { return shop->cards().at(i).Get(); }
    const std::vector<std::string>& Owned() { return YG::YG2::saves.playerData.inventoryData.items; }

    std::vector<zumbrel::ItemPtr> products = {MakeItem("spring_jump", foundation::ValueType::Coin, 1500),
                                              MakeItem("spring_combo", foundation::ValueType::Diamond, 25)};
    Shop_Zumbrel* shop = nullptr;
};

TEST_F(ItemShopTest, CardsShowTheFullPriceAfterADollarSignWhateverTheCurrency) {
    Build();
    ASSERT_EQ(shop->cards().size(), 2u);
    EXPECT_EQ(Card(0)->itemPrice_view->text(), "$1500");
    EXPECT_EQ(Card(1)->itemPrice_view->text(), "$25");
    EXPECT_EQ(Card(0)->itemName_view->text(), "Spring");
    EXPECT_TRUE(Card(0)->_button->interactable);
}

TEST_F(ItemShopTest, ABuyPaysInTheItemsCurrencyAddsItAndTurnsTheButtonOff) {
    Build();
    YG::YG2::saves.playerData.wallet.money = 2000;
    YG::YG2::saves.playerData.wallet.diamonds = 10;
    Card(0)->_button->Press();
    // 2000 - 1500 = 500, taken from the coins; the diamonds are left for the second card.
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(Owned().back(), "spring_jump");
    EXPECT_FALSE(Card(0)->_button->interactable);
    // Calls Buy() directly, past the button, so the refusal comes from the purchase itself.
    Card(1)->Buy();  // 25 diamonds, only 10 held
    EXPECT_EQ(YG::YG2::saves.playerData.wallet.diamonds, 10);
    EXPECT_EQ(std::count(Owned().begin(), Owned().end(), "spring_combo"), 0);
    EXPECT_TRUE(Card(1)->_button->interactable);
}

TEST_F(ItemShopTest, AnOwnedItemShowsOffAndIsNeverChargedAgain) {
    YG::SavesYG record;
    record.playerData.inventoryData.items = {"baseball_bat", "spring_combo"};
    // Must come before Build(), so that the card for spring_combo is created with the item already
    // owned.
    Store(record);
    Build();
    EXPECT_FALSE(Card(1)->_button->interactable);
    // Given meanwhile (a rebirth): the open card still offers it, but a buy takes nothing.
    YG::YG2::saves.playerData.inventoryData.items.push_back("spring_jump");
    YG::YG2::saves.playerData.wallet.money = 2000;
    EXPECT_TRUE(Card(0)->_button->interactable);
    Card(0)->Buy();
    EXPECT_EQ(Money(), 2000);
    // The item was pushed by hand above; a second entry would mean that the buy had added it
    // again.
    EXPECT_EQ(std::count(Owned().begin(), Owned().end(), "spring_jump"), 1);
    // The refused buy also brings the outdated card up to date.
    EXPECT_FALSE(Card(0)->_button->interactable);
}

TEST_F(ItemShopTest, ARebuildReplacesTheCards) {
    Build();
    shop->InitializationProducts();
    // Gives the old cards a frame to be removed before the children are counted.
    tw.Frames(1);
    // Two products, two cards; without the removal there would be four.
    EXPECT_EQ(shop->_container->children().size(), 2u);
}

}  // namespace
}  // namespace zumbrel_test

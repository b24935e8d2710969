/*
 * Sells creatures through the store and checks that the total text, the coin balance, the saved
 * creature list and the bar's slots agree after each sale. The fixture builds the store with its
 * panel and row prefab inside one BeginBuild/EndBuild pair and runs a frame before the test uses
 * them. AddCreature fills the bar, the enter event opens the panel, and the sales are then called
 * directly on the store.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "singing_mode/shops/SaleStoreSystem.h"
#include "singing_mode/shops/StoreTriggerEvent.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

class SaleStoreTest : public SingingFixture {
protected:
    void SetUp() override {
        SingingFixture::SetUp();
        tw->BeginBuild();
        engine::GameObject* booth = tw->CreateGameObject("Store");
        panel = tw->CreateGameObject("Panel", booth->transform());
        // The panel starts hidden, so finding it active later proves that the enter event opened
        // it.
        panel->SetActive(false);
        store = booth->AddComponent<SaleStoreSystem>();
        total = tw->CreateGameObject("Total")->AddComponent<engine::Text>();
        store->_allPriceText = total;
        store->_itemPrefab = [](engine::World& w, engine::Transform* parent) {
            auto* row = w.CreateGameObject("Row", parent)->AddComponent<SaleItemData>();
            row->ItemSizeText = w.CreateGameObject("Size", row->transform())->AddComponent<engine::Text>();
            return row;
        };
        tw->EndBuild();
        tw.Frames(1);
    }
    void AddCreature(int price) {
        auto t = MakeCreature(int(templates.size()) + 1, 5, price);
        templates.push_back(t);
        auto* z = Spawn<ZumbrelSings>(t);
        z->SetSize(3.5f);
        bar->AddItem(z, 1, true);
        z->gameObject()->SetActive(false);
    }
    int Balance() const { return YG::YG2::saves.playerData.balanceSingsZumbrel; }

    engine::GameObject* panel = nullptr;
    SaleStoreSystem* store = nullptr;
    engine::Text* total = nullptr;
    std::vector<std::shared_ptr<CreatureTemplate>> templates;
};

TEST_F(SaleStoreTest, TheStoreListsTheBarsCreaturesAndSellsOneOrAll) {
    // The egg takes a bar slot but is neither listed nor sold. That is why three slots remain
    // after the first sale (the egg and two creatures) and one after the last.
    Egg* onBelt = Spawn<Egg>(egg);
    bar->AddItem(onBelt, 1, true);
    for (int price : {100, 250, 40}) AddCreature(price);
    StoreTriggerEvent::OnEnter.Invoke();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(total->text(), "390");
    auto rows = store->ShownRows();
    ASSERT_EQ(rows.size(), 3u) << "eggs are not listed";
    EXPECT_EQ(rows[0]->ItemSizeText->text(), "(3.5 ft.)");

    int before = Balance();
    // The second row is the creature priced 250, so the total drops from 390 to 140.
    store->SellItem(*rows[1]);
    EXPECT_EQ(total->text(), "140");
    EXPECT_EQ(Balance(), before + 250);
    EXPECT_EQ(saves->ZumbrelsData.size(), 2u);
    EXPECT_EQ(bar->GetSlots().size(), 3u);

    // Closing and opening again must list just the two creatures left, without the sold one and
    // without doubled rows.
    StoreTriggerEvent::OnExit.Invoke();
    EXPECT_FALSE(panel->activeSelf());
    StoreTriggerEvent::OnEnter.Invoke();
    EXPECT_EQ(store->ShownRows().size(), 2u);
    store->SellAllItems();
    EXPECT_EQ(total->text(), "0");
    // The balance is still compared with the value from before the first sale: 250 + 140 = 390.
    EXPECT_EQ(Balance(), before + 390);
    EXPECT_TRUE(saves->ZumbrelsData.empty());
    EXPECT_EQ(bar->GetSlots().size(), 1u);
    // A quit right after the sales keeps the coins and the removals.
    tw->Quit();
    EXPECT_NE(tw.prefs().GetString("YG2_SavesData").find("\"balanceSingsZumbrel\": " + std::to_string(before + 390)),
              std::string::npos);
}

}  // namespace
}  // namespace singing_test

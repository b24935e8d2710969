// The hub's doors and shops as the scene builds them: the paid stands and their doors, the free
// portals and the analytics names of the trips, the weapon stands' page, the outfit offer.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/controls/InteractionManager.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_world/shops/BuyPortal.h"
#include "hub_world/shops/BuyWeaponTrigger.h"
#include "hub_world/shops/ShopData.h"
#include "hub_world/shops/ShopWeapon.h"
#include "hub_world/shops/SkinOfferTrigger.h"
#include "hub_world/shops/TeleportInteraction.h"
#include "hub_world/shops/TeleportToScene.h"
#include "scenes/GameScenes.h"
#include "scenes/HubWorldShops.h"
#include "tests/services/telemetry/TelemetryFixture.h"
#include "tests/support/ProgramRun.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using YG::YG2;

// Each test sets the record in memory first and then calls OpenHub, so the scene is built from
// that record. The world and the list of sent events come from the telemetry fixture.
class HubShopsTest : public ::testing::Test, protected telemetry_test::TelemetryFixture {
protected:
    void SetUp() override {
        YG2::StartUp(tw.world());
        CreateReadyServices();
        scenes::RegisterGameScenes(tw.world());
        // The first hub of the run loads the record; later ones keep it as the tests set it.
        ASSERT_TRUE(tw->OpenScene(2));
        tw.Frames(1);
        YG2::saves.playerData.gender = YG::Gender::Man;
    }
    // The hub afresh, on the record as it stands in memory.
    void OpenHub() {
        ASSERT_TRUE(tw->OpenScene(2));
        tw.Step(0.5f);
        // The player found in the previous hub went away with that scene, so the pointer is
        // cleared and looked up again; if none is found, the assertion reports it instead of
        // leaving a stale pointer.
        player = nullptr;
        for (hub::Player* p : tw->FindObjectsOfType<hub::Player>())
            if (p->thisRealPlayer) player = p;
        ASSERT_NE(player, nullptr);
    }
    // Moves by teleport, then runs 0.4 seconds so that triggers and prompts can react to the new
    // place. OpenHub has to come first, since it sets the player.
    void WalkTo(Vector3 at) {
        player->TeleportPlayer(at);
        tw.Step(0.4f);
    }
    void WalkAway() { WalkTo({0, 0, -4}); }
    engine::GameObject* PortalTrigger(int sceneId) { return tw->Find("Portal" + std::to_string(sceneId)); }
    // The trigger object sits 1.5 above the spot where the player is put, hence the subtraction.
    // An unknown portal gives the origin, so the checks that follow fail instead of reading a null
    // object.
    Vector3 PortalSpot(int sceneId) {
        engine::GameObject* go = PortalTrigger(sceneId);
        return go ? go->transform()->GetPosition() - Vector3{0, 1.5f, 0} : Vector3{0, 0, 0};
    }
    // Gives null both when there is no prompt manager and when nothing is on offer, so a
    // comparison with the expected interaction fails cleanly in either case.
    static foundation::Interaction* Prompt() {
        foundation::InteractionManager* prompt = foundation::InteractionManager::instance.Get();
        return prompt ? prompt->currentInteraction.Get() : nullptr;
    }
    static void PressPrompt() { foundation::InteractionManager::instance.Get()->Action(); }
    // The record on the device once the pending saves are out.
    std::optional<YG::SavesYG> Stored() {
        tw.Step(1);
        return testing_support::ReadRecord(*tw->GetService<engine::PreferencesStore>());
    }

    hub::Player* player = nullptr;
};

TEST_F(HubShopsTest, PaidStandsSellTheirPortalOnceAndHandThePromptToTheDoor) {
    struct Row {
        const char* what;
        int sceneId;
        int diamonds;
        bool boughtBefore;
        bool bought;
        int diamondsAfter;
    };
    // The first row pins the price of portal 3 at 20: 25 diamonds become 5. In the second, 29 do
    // not pay for portal 6 and stay 29. In the third, the portal is owned beforehand, so the 100
    // must stay whole even though the stand is pressed again.
    const Row rows[] = {
        {"enough diamonds", 3, 25, false, true, 5},
        {"too few", 6, 29, false, false, 29},
        {"already bought", 3, 100, true, true, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears what the earlier rows bought; the first row leaves portal 3 owned, and the flag
        // for this row is then set on its own.
        YG2::saves.portals = {};
        (row.sceneId == 3 ? YG2::saves.portals.hideAndSeek_buy : YG2::saves.portals.killer_buy) = row.boughtBefore;
        YG2::saves.playerData.diamond = row.diamonds;
        OpenHub();
        engine::GameObject* door = PortalTrigger(row.sceneId);
        ASSERT_NE(door, nullptr);
        // The stand and the door are two interactions on the same object. Which of them holds the
        // prompt depends on whether the portal is bought, and that handover is what the rows
        // follow.
        auto* stand = door->GetComponent<hub::BuyPortal>();
        auto* enter = door->GetComponent<hub::TeleportInteraction>();
        ASSERT_NE(stand, nullptr);
        ASSERT_NE(enter, nullptr);
        EXPECT_EQ(stand->priceView.Get()->gameObject()->activeSelf(), !row.boughtBefore);

        WalkTo(PortalSpot(row.sceneId));
        // The cast gives both branches of the choice a common base type; the stand then converts
        // by itself.
        EXPECT_EQ(Prompt(), row.boughtBefore ? static_cast<foundation::Interaction*>(enter) : stand);
        // With the portal owned the prompt belongs to the door, so pressing it would start the
        // trip. The stand is called directly instead, to show that it does not charge again.
        if (row.boughtBefore) stand->Action();  // a stale press on the stand
        else PressPrompt();
        tw.Step(0.4f);  // the door's re-check takes the prompt

        EXPECT_EQ(stand->Bought(), row.bought);
        EXPECT_EQ(YG2::saves.playerData.diamond, row.diamondsAfter);
        EXPECT_EQ(stand->priceView.Get()->gameObject()->activeSelf(), !row.bought);
        EXPECT_EQ(enter->isOpen, row.bought);
        EXPECT_EQ(Prompt(), row.bought ? static_cast<foundation::Interaction*>(enter) : stand);
        std::optional<YG::SavesYG> stored = Stored();
        ASSERT_TRUE(stored.has_value());
        const YG::Portals& saved = stored->portals;
        EXPECT_EQ(row.sceneId == 3 ? saved.hideAndSeek_buy : saved.killer_buy, row.bought);
        EXPECT_EQ(tw->activeSceneIndex(), 2);  // standing in a door never loads it
        // Leaves the trigger before the next row rebuilds the hub.
        WalkAway();
    }
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "Открываем интерактив с покупкой портала"));
}

TEST_F(HubShopsTest, ABoughtDoorOpensThroughItsPromptAndReportsTheTrip) {
    YG2::saves.playerData.diamond = 40;
    OpenHub();
    WalkTo(PortalSpot(3));
    PressPrompt();  // buys
    tw.Step(0.4f);
    EXPECT_EQ(tw->activeSceneIndex(), 2);
    // Counted after the purchase, so events sent by buying cannot pass for the event of the trip.
    const size_t sentBefore = SentEvents().size();
    PressPrompt();  // enters
    tw.Frames(2);
    EXPECT_EQ(tw->activeSceneIndex(), 3);
    const std::vector<std::string> sent = SentEvents();
    // Searches only the events added since the count, and by name instead of by position, as other
    // events may be sent around the trip.
    EXPECT_NE(std::find(sent.begin() + long(sentBefore), sent.end(), "Teleport_HideAndSeek"), sent.end());
}

TEST_F(HubShopsTest, FreePortalsLoadTheirSceneWithTheTripsAnalyticsName) {
    EXPECT_STREQ(hub::TeleportToScene::AnalyticsName(3), "Teleport_HideAndSeek");
    EXPECT_STREQ(hub::TeleportToScene::AnalyticsName(22), "Teleport_StealZumbrel_RakingGame");
    EXPECT_EQ(hub::TeleportToScene::AnalyticsName(6), nullptr);

    struct Row {
        int sceneId;
        const char* sent;  // null: no event
    };
    // Here walking in is enough and no prompt is pressed. Scene 22 has a trip name and must report
    // it; scene 15 loads just the same but must send neither of the known names.
    for (const Row& row : {Row{22, "Teleport_StealZumbrel_RakingGame"}, Row{15, nullptr}}) {
        SCOPED_TRACE(row.sceneId);
        // The previous trip left the hub, so it is opened again for each row, and before the
        // events are counted.
        OpenHub();
        const size_t sentBefore = SentEvents().size();
        WalkTo(PortalSpot(row.sceneId));
        tw.Frames(2);
        EXPECT_EQ(tw->activeSceneIndex(), row.sceneId);
        const std::vector<std::string> sent = SentEvents();
        const bool teleportSent = std::find(sent.begin() + long(sentBefore), sent.end(), "Teleport_StealZumbrel_RakingGame") != sent.end() ||
                                  std::find(sent.begin() + long(sentBefore), sent.end(), "Teleport_HideAndSeek") != sent.end();
        EXPECT_EQ(teleportSent, row.sent != nullptr);
    }

    // The killer door's trip has no name of its own.
    OpenHub();
    const size_t sentBefore = SentEvents().size();
    // The action is called on the component itself, without walking up or buying: this is about
    // the name of the trip, not about the lock on the door.
    PortalTrigger(6)->GetComponent<hub::TeleportToScene>()->Action();
    tw.Frames(2);
    EXPECT_EQ(tw->activeSceneIndex(), 6);
    // Searching backwards from position 0 can match only at the very start, so this asks that no
    // new event begins with the prefix.
    for (size_t i = sentBefore; i < SentEvents().size(); ++i) EXPECT_EQ(SentEvents()[i].rfind("Teleport_", 0), std::string::npos);
}

TEST_F(HubShopsTest, AWeaponStandSellsACopyInItsCurrencyAndAFailedBuyKeepsThePage) {
    // Less than the hammer's 25, so the first purchase below has to fail.
    YG2::saves.playerData.diamond = 10;
    OpenHub();
    hub::ShopWeapon* shop = hub::ShopWeapon::manager.Get();
    ASSERT_NE(shop, nullptr);
    const std::vector<hub::WeaponStand> stands = hub::LoadDefaultWeaponStands();
    ASSERT_EQ(stands.size(), 2u);
    WalkTo(stands[0].position);  // the hammer, 25 diamonds
    ASSERT_NE(shop->currentWeapon, nullptr);
    EXPECT_EQ(shop->currentWeapon->id, 3);
    EXPECT_TRUE(shop->_shopPage.Get()->activeSelf());
    EXPECT_EQ(shop->priceText.Get()->text(), "<sprite name=\"diamond\"> 25");
    EXPECT_EQ(shop->iconImage.Get()->sprite, shop->currentWeapon->icon);

    hub::Combat* combat = hub::Combat::manager.Get();
    ASSERT_NE(combat, nullptr);
    const size_t owned = combat->weaponInventory.size();
    // A refused purchase must leave everything as it was: the page open, the same weapon selected
    // and the inventory no larger, so the player can try again.
    shop->Buy();
    EXPECT_TRUE(shop->_shopPage.Get()->activeSelf());
    ASSERT_NE(shop->currentWeapon, nullptr);
    EXPECT_EQ(shop->currentWeapon->id, 3);
    EXPECT_EQ(combat->weaponInventory.size(), owned);

    // Kept aside because a successful purchase clears the shop's current weapon; the loop needs
    // the pointer to select the hammer a second time.
    const Weapon* hammer = shop->currentWeapon;
    // Pays for two copies at 25 each and leaves 10, the sum checked after the loop.
    YG2::saves.playerData.diamond = 60;
    for (int copy = 1; copy <= 2; ++copy) {  // the stand does not look at what is owned
        shop->SetWeapon(hammer);
        shop->Buy();
        EXPECT_FALSE(shop->_shopPage.Get()->activeSelf());
        EXPECT_EQ(shop->currentWeapon, nullptr);
        EXPECT_EQ(combat->weaponInventory.size(), owned + size_t(copy));
        // The copy just bought is also the weapon in hand, not merely an entry in the inventory.
        EXPECT_EQ(combat->currentWeapon->weaponId, 3);
    }
    EXPECT_EQ(YG2::saves.playerData.diamond, 10);
    std::optional<YG::SavesYG> stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->playerData.diamond, 10);
    // Entries of the saved inventory can be null, so each one is tested before its id is read.
    // Both copies must be there as separate entries.
    EXPECT_EQ(std::count_if(stored->weaponInventory.weapons.begin(), stored->weaponInventory.weapons.end(),
                            [](const auto& w) { return w && w->weaponId == 3; }),
              2);
}

// Needs no hub: the rows check the price text by itself, and a bare shop object then shows what
// the label does with it. A currency without a sprite gives an empty text.
TEST(ShopWeaponPrice, TheCurrencySpriteComesFirstAndOtherCurrenciesKeepTheText) {
    struct Row {
        foundation::ValueType currency;
        const char* text;
    };
    for (const Row& row : {Row{foundation::ValueType::Coin, "<sprite name=\"coin\"> 900"},
                           Row{foundation::ValueType::Diamond, "<sprite name=\"diamond\"> 900"},
                           Row{foundation::ValueType::DefaultUpgradeBox, ""}}) {
        Weapon weapon;
        weapon.price = 900;
        weapon.valueType = row.currency;
        EXPECT_EQ(hub::ShopWeapon::PriceText(weapon), row.text);
    }
    testing_support::TestWorld tw;
    auto* shop = tw->CreateGameObject("Shop")->AddComponent<hub::ShopWeapon>();
    auto* text = tw->CreateGameObject("Price")->AddComponent<engine::Text>();
    shop->priceText = text;
    // Stands for the price of a weapon shown earlier. Selecting one priced in boxes changes the
    // current weapon but leaves this label alone, so an empty price text is not written over it.
    text->SetText("<sprite name=\"coin\"> 300");
    Weapon boxes;
    boxes.price = 2;
    boxes.valueType = foundation::ValueType::DefaultUpgradeBox;
    shop->SetWeapon(&boxes);
    EXPECT_EQ(text->text(), "<sprite name=\"coin\"> 300");
    EXPECT_EQ(shop->currentWeapon, &boxes);
}

TEST_F(HubShopsTest, TheOutfitOfferSellsItsSetOnceAndIsAbsentWhenAllIsOwned) {
    const std::optional<hub::SkinOffer> offer = hub::LoadDefaultSkinOffer();
    ASSERT_TRUE(offer.has_value());
    ASSERT_EQ(offer->clothes, (std::vector<int>{6, 15}));
    // One diamond short, which makes the first press fail whatever price the data file holds.
    YG2::saves.playerData.diamond = offer->price - 1;
    OpenHub();
    hub::SkinOfferTrigger* trigger = tw->FindObjectOfType<hub::SkinOfferTrigger>();
    ASSERT_NE(trigger, nullptr);
    WalkTo(offer->position);
    ASSERT_EQ(Prompt(), trigger);
    PressPrompt();  // too few diamonds
    EXPECT_TRUE(trigger->gameObject()->activeSelf());
    EXPECT_EQ(YG2::saves.playerData.diamond, offer->price - 1);

    // The 5 on top of the price are what must remain, both after this purchase and after the
    // repeated press at the end.
    YG2::saves.playerData.diamond = offer->price + 5;
    tw.Step(0.4f);
    PressPrompt();
    EXPECT_FALSE(trigger->gameObject()->activeSelf());
    EXPECT_EQ(YG2::saves.playerData.diamond, 5);
    const std::vector<int32_t>& owned = YG2::saves.playerData.playerCloth.buyCloths;
    // New clothes are added at the end in the order of the offer, so the last two entries are
    // compared and whatever the player owned before does not matter.
    EXPECT_EQ(std::vector<int32_t>(owned.end() - 2, owned.end()), (std::vector<int32_t>{6, 15}));
    EXPECT_EQ(YG2::saves.playerData.playerCloth.cloth, 15);  // the last one is worn
    bool announced = false;
    for (const engine::Text* text : tw->FindObjectsOfType<engine::Text>())
        announced = announced || text->text().find("Outfit set bought") != std::string::npos;
    EXPECT_TRUE(announced) << "the notice of the offer";

    // Back in the hub with the whole set owned: no offer, nothing to charge for.
    OpenHub();
    // The offer object still exists in the new hub but is switched off, so the search has to
    // include inactive objects.
    hub::SkinOfferTrigger* again = tw->FindObjectOfType<hub::SkinOfferTrigger>(true);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    // Called directly, as an inactive trigger offers no prompt. Even then nothing may be taken
    // from the 5 diamonds.
    again->Action();
    EXPECT_EQ(YG2::saves.playerData.diamond, 5);
}

// The two loaders treat bad data differently. An offer is a single object, so one fault drops it
// whole; weapon stands are a list, where a bad entry is skipped and the rest are kept.
TEST(ShopData, BrokenFilesAndEntriesAreLeftOutWithTheirNames) {
    testing_support::TestWorld tw;
    EXPECT_FALSE(hub::LoadSkinOffer("{not json", "offer.json").has_value());
    // An offer that sells no clothes is refused although its other fields are filled in.
    EXPECT_FALSE(hub::LoadSkinOffer(R"({"clothes": [], "price": 5, "notice": {"ru": "a", "en": "a", "tr": "a"}, "position": [0, 0, 0]})",
                                    "offer.json")
                     .has_value());
    // The notice has only English here; the Russian and Turkish texts are missing, and that alone
    // is enough to refuse the offer.
    EXPECT_FALSE(hub::LoadSkinOffer(R"({"clothes": [1], "price": 5, "notice": {"en": "a"}, "position": [0, 0, 0]})", "offer.json")
                     .has_value());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Outfit offer offer.json is broken"));

    // Entries are counted from 0. Entry 1 has a word where the weapon number belongs, and entry 2
    // repeats weapon 3, so the first stand for it wins. Entries 0 and 3 remain and become stands 0
    // and 1.
    const std::vector<hub::WeaponStand> stands = hub::LoadWeaponStands(
        R"([{"weapon": 3, "position": [1, 0, 2]}, {"weapon": "axe", "position": [0, 0, 0]}, {"weapon": 3, "position": [5, 0, 5]},
            {"weapon": 4, "position": [7, 0, 7]}])",
        "stands.json");
    ASSERT_EQ(stands.size(), 2u);
    EXPECT_EQ(stands[0].weaponId, 3);
    EXPECT_EQ(stands[1].weaponId, 4);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Weapon stands stands.json: entry 1 is broken"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Weapon stands stands.json: entry 2 sells weapon 3 again"));
    // Valid JSON of the wrong shape, an object where a list is expected, gives no stands.
    EXPECT_TRUE(hub::LoadWeaponStands("{}", "stands.json").empty());
}

}  // namespace

/*
 * Exercises the item hotbar from saved ids to the item in the player's hand, and the loading of
 * item files. Build() puts a save record in the preferences, starts the save system on it, then
 * builds the stage and the bar. Tests press number keys or add items, let frames pass, and read
 * the result from the hand, the slots, the attack button, the player's values and the log. The
 * saved list, the bar and the hand are separate states that can differ, and several tests check
 * exactly those differences. The catalog tests need no world: they load a folder and inspect the
 * items and the logged errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"
#include "foundation/participant/PlayerMovement_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YG2Initializer.h"
#include "scenes/ZumbrelPrefabs.h"
#include "scenes/prefabs/ItemPrefabs.h"
#include "tests/support/TempFolder.h"
#include "tests/zumbrel_mode/ZumbrelFixture.h"
#include "zumbrel_mode/combat/Combat_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "zumbrel_mode/items/Inventory.h"
#include "zumbrel_mode/items/ItemCatalog.h"
#include "zumbrel_mode/items/Slot.h"

using namespace zumbrel_test;
using engine::KeyCode;
using engine::LogLevel;
using zumbrel::Inventory;

namespace {

// Nothing but the save system is started in SetUp, because the saved ids differ from test to test.
// A test calls Build() first; until then `player`, `inventory` and `attackButton` are null.
class InventoryTest : public ZumbrelFixture {
protected:
    void SetUp() override { YG::YG2::StartUp(tw.world()); }

    // The player with the hotbar and the attack button, on `saved` owned ids.
    void Build(std::vector<std::string> saved = {"baseball_bat"}) {
        // The record is stored as text before YG2Initializer is created, so the ids reach the
        // inventory by way of a stored save and not by a direct assignment.
        YG::SavesYG record;
        record.playerData.inventoryData.items = std::move(saved);
        tw.prefs().SetString("YG2_SavesData", YG::SaveJsonWriter::ToText(record));
        tw->BeginBuild();
        tw->CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
        engine::GameObject* canvas = tw->CreateGameObject("Interface");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        attackButton = tw->CreateGameObject("AttackButton", canvas->transform());
        // Starts inactive, so finding it active later means that holding an item switched it on.
        attackButton->SetActive(false);
        tw->EndBuild();
        BuildStage();
        player = rig.player;
        // The player exists only after BuildStage(), so the button is handed over here and not
        // where it is created.
        player->combat->_buttonAttack = attackButton;
        inventory = scenes::prefabs::BuildItemHotbar(tw.world(), canvas->transform(), player);
        tw.Frames(2);
    }

    // The key is down for one frame and up for two, so consecutive calls count as separate presses
    // and the change in the hand has settled before the checks.
    void Press(KeyCode key) {
        input().PressKey(key);
        tw.Frames(1);
        input().ReleaseKey(key);
        tw.Frames(2);
    }

    // An empty hand reads as "", which lets tests compare names without a null check.
    std::string Held() const {
        engine::GameObject* item = inventory->HeldItem();
        return item ? item->name : "";
    }
    // A free creature beside the player, as the market would have it.
    zumbrel::ZumbrelInWorld* MarketCreature() {
        auto definition = std::make_shared<zumbrel::Zumbrel>();
        definition->id = "pebble";
        auto* creature = tw->Instantiate(scenes::MakeZumbrelPrefab(*definition))->GetComponent<zumbrel::ZumbrelInWorld>();
        creature->Init(definition, nullptr, nullptr, true);
        return creature;
    }
    // This is the live list in memory. What was written to storage is checked separately, through
    // the "YG2_SavesData" text.
    std::vector<std::string>& Saved() { return YG::YG2::saves.playerData.inventoryData.items; }
    float Jump() const { return player->playerCharacteristics->PLAYER_JUMP_STRENGTH; }
    float Speed() const { return player->playerMovement->currentMoveSpeed; }
    bool Keeping() const { return player->animator->GetBool("isKeep"); }

    zumbrel::Player_Zumbrel* player = nullptr;
    Inventory* inventory = nullptr;
    engine::GameObject* attackButton = nullptr;
};

TEST_F(InventoryTest, AFreshRecordShowsTheBatAndKeyOneTogglesItInTheHand) {
    Build();
    ASSERT_EQ(inventory->slots.size(), 1u);
    EXPECT_EQ(inventory->slots[0]->item->id, "baseball_bat");
    EXPECT_EQ(inventory->slots[0]->_inputIndex->text(), "1");
    EXPECT_EQ(Held(), "");

    Press(KeyCode::Alpha1);
    EXPECT_EQ(Held(), "Item baseball_bat");
    EXPECT_TRUE(attackButton->activeSelf());
    EXPECT_TRUE(inventory->slots[0]->selected());
    EXPECT_TRUE(Keeping());
    EXPECT_TRUE(tw.log().Contains("isKeep: True"));
    EXPECT_TRUE(tw.log().Contains("Active attack buton"));

    // The keypad digit addresses the same slot as the digit above the letters, so this press hits
    // the selected slot again and empties the hand.
    Press(KeyCode::Keypad1);
    EXPECT_EQ(Held(), "");
    EXPECT_FALSE(attackButton->activeSelf());
    EXPECT_FALSE(inventory->slots[0]->selected());
    EXPECT_FALSE(Keeping());
}

TEST_F(InventoryTest, AddItemSavesAndRebuildsOnceAndLogsAnIdOwnedAlready) {
    Build();
    // A Ref turns false once its object is destroyed. It therefore tells a bar left alone from one
    // that was rebuilt, even where the slot count is the same.
    engine::Ref<zumbrel::Slot> before = inventory->slots[0];
    // An unchanged idSave after the duplicate shows that AddItem did not save for an id already
    // owned.
    int savesBefore = YG::YG2::saves.idSave;
    inventory->AddItem("baseball_bat");
    tw.Frames(1);
    EXPECT_TRUE(tw.log().Contains("Предмет с ID baseball_bat уже есть в инвентаре"));
    EXPECT_EQ(YG::YG2::saves.idSave, savesBefore);
    ASSERT_EQ(inventory->slots.size(), 1u);
    EXPECT_EQ(inventory->slots[0].Get(), before.Get());

    inventory->AddItem("spring_jump");
    // Gives the save and the rebuild time to finish before the stored text and the slots are read.
    tw.Step(0.6f);
    EXPECT_EQ(Saved(), (std::vector<std::string>{"baseball_bat", "spring_jump"}));
    EXPECT_NE(tw.prefs().GetString("YG2_SavesData").find("spring_jump"), std::string::npos);
    ASSERT_EQ(inventory->slots.size(), 2u);
    EXPECT_EQ(inventory->slots[1]->_inputIndex->text(), "2");
    EXPECT_FALSE(before);  // the old bar is gone
}

TEST_F(InventoryTest, SpringsDoubleTheirValuesAndASwitchLeavesOnlyTheNewOne) {
    Build({"spring_jump", "spring_speed", "spring_combo"});
    // Read with an empty hand, so these are the plain values. The expectations below are multiples
    // of them, and an effect that was not undone would show up as a wrong factor.
    const float jump = Jump(), speed = Speed();

    Press(KeyCode::Alpha1);
    EXPECT_FLOAT_EQ(Jump(), 2 * jump);
    EXPECT_FLOAT_EQ(Speed(), speed);

    // The jump coil's doubling has to be taken back when the speed coil replaces it: jump returns
    // to 1x while speed goes to 2x.
    Press(KeyCode::Alpha2);
    EXPECT_FLOAT_EQ(Jump(), jump);
    EXPECT_FLOAT_EQ(Speed(), 2 * speed);

    // Speed was already doubled by the previous coil. It must end at 2x, not 4x, so the old effect
    // has to go before the new one is applied.
    Press(KeyCode::Alpha3);
    EXPECT_FLOAT_EQ(Jump(), 2 * jump);
    EXPECT_FLOAT_EQ(Speed(), 2 * speed);

    // The twin coil alone comes back when the hand is switched off and on again.
    player->hand->gameObject()->SetActive(false);
    // Turning the hand off takes the effect back, and turning it on applies it once more. Without
    // the first half, the jump would reach 4x here.
    tw.Frames(1);
    EXPECT_FLOAT_EQ(Jump(), jump);
    player->hand->gameObject()->SetActive(true);
    tw.Frames(1);
    EXPECT_FLOAT_EQ(Jump(), 2 * jump);
    EXPECT_FLOAT_EQ(Speed(), 2 * speed);

    Press(KeyCode::Alpha3);
    EXPECT_FLOAT_EQ(Jump(), jump);
    EXPECT_FLOAT_EQ(Speed(), speed);
}

TEST_F(InventoryTest, NoSelectionChangesWhileLyingDownOrCarrying) {
    Build();
    // The key press is ignored while the flag is set. The flag is cleared again so that the second
    // half tests carrying alone.
    state().isRagdoll = true;
    Press(KeyCode::Alpha1);
    EXPECT_EQ(Held(), "");
    state().isRagdoll = false;

    Press(KeyCode::Alpha1);
    ASSERT_EQ(Held(), "Item baseball_bat");
    // Taking up a creature empties the hand without a key press, and the selection is cleared with
    // it, as the last check shows.
    player->GetComponent<zumbrel::Carry>()->SetStealZumbrel(MarketCreature());
    tw.Frames(1);
    EXPECT_EQ(Held(), "");
    Press(KeyCode::Alpha1);
    EXPECT_EQ(Held(), "");
    EXPECT_EQ(inventory->selectedSlot.Get(), nullptr);
}

TEST_F(InventoryTest, KeyFiveOfThreeSlotsDoesNothing) {
    Build({"baseball_bat", "spring_jump", "spring_speed"});
    // Three slots answer to keys 1 to 3. Key 5 lies past the end and must be ignored, while key 3
    // reaches the last slot, index 2.
    Press(KeyCode::Alpha5);
    EXPECT_EQ(Held(), "");
    Press(KeyCode::Keypad3);
    EXPECT_EQ(Held(), "Item spring_speed");
}

TEST_F(InventoryTest, AnUnknownSavedIdGetsNoSlotAndStaysInTheRecord) {
    Build({"baseball_bat", "laser_sword", "spring_jump"});
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Item with ID 'laser_sword' not found"));
    ASSERT_EQ(inventory->slots.size(), 2u);
    // Labels follow the saved list, keys the bar.
    EXPECT_EQ(inventory->slots[1]->_inputIndex->text(), "3");
    // "spring_jump" is third in the saved list, so its label is "3", yet it is the second slot in
    // the bar, so key 2 selects it.
    Press(KeyCode::Alpha2);
    EXPECT_EQ(Held(), "Item spring_jump");

    // Adding an item forces a new save. The unknown id must be written back with it, or the player
    // would lose the entry.
    inventory->AddItem("spring_speed");
    tw.Step(0.6f);
    EXPECT_NE(tw.prefs().GetString("YG2_SavesData").find("laser_sword"), std::string::npos);
}

TEST_F(InventoryTest, APickUpAfterABarRebuildStillEmptiesTheHand) {
    Build();
    Press(KeyCode::Alpha1);
    inventory->AddItem("spring_jump");
    tw.Frames(2);
    // The hand keeps the bat; the new bar shows nothing selected.
    EXPECT_EQ(Held(), "Item baseball_bat");
    EXPECT_EQ(inventory->selectedSlot.Get(), nullptr);
    EXPECT_TRUE(attackButton->activeSelf());

    // No slot is selected at this point, so emptying the hand has to go by what the hand holds and
    // not by `selectedSlot`.
    player->GetComponent<zumbrel::Carry>()->SetStealZumbrel(MarketCreature());
    tw.Frames(1);
    EXPECT_EQ(Held(), "");
    EXPECT_FALSE(attackButton->activeSelf());
}

// ---- the item files ---------------------------------------------------------------------------------

TEST(ItemCatalogTest, TheGameShipsTheBatAndThreeCoilsInEveryLanguage) {
    // Created before the load so that it receives whatever the loader logs.
    testing_support::LogSink log;
    zumbrel::ItemCatalog catalog = zumbrel::ItemCatalog::LoadFolder(zumbrel::ItemCatalog::DefaultFolder());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
    std::vector<std::string> kinds;
    for (const auto& item : catalog.items) {
        SCOPED_TRACE(item->id);
        kinds.push_back(item->kind);
        for (const foundation::LanguageDirectory* text : {&item->itemName, &item->itemDescription}) {
            EXPECT_FALSE(text->ru.empty());
            EXPECT_FALSE(text->en.empty());
            EXPECT_FALSE(text->tr.empty());
        }
        EXPECT_FALSE(item->icon.empty());
    }
    // Sorted because the check is about which kinds exist, not the order in which they were
    // loaded.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (std::vector<std::string>{"BaseballBat", "SpringCombo", "SpringJump", "SpringSpeed"}));
    EXPECT_TRUE(std::any_of(catalog.items.begin(), catalog.items.end(), [](const auto& i) { return i->id == "baseball_bat"; }));
}

TEST(ItemCatalogTest, ABadFileIsReportedWithItsPathAndLeftOut) {
    testing_support::TempFolder folder;
    struct File {
        const char* name;
        const char* text;
        bool loads;
    };
    // Each bad file breaks one rule: cut-off JSON, an unknown kind, a negative price, an id
    // already used, no id, an unknown currency. `loads` says whether the file should give an item
    // and stay out of the error log.
    const File files[] = {
        {"a_good.json", R"({"id": "good", "kind": "SpringJump", "price": 10, "valueType": "Diamond"})", true},
        {"b_broken.json", R"({"id": "broken", "kind": )", false},
        {"c_kind.json", R"({"id": "odd", "kind": "Trumpet"})", false},
        {"d_price.json", R"({"id": "cheap", "kind": "SpringJump", "price": -1})", false},
        {"e_twice.json", R"({"id": "good", "kind": "SpringSpeed"})", false},
        {"f_noid.json", R"({"kind": "SpringSpeed"})", false},
        {"g_money.json", R"({"id": "shells", "kind": "SpringSpeed", "valueType": "Shells"})", false},
    };
    for (const File& f : files) testing_support::WriteFileBytes(folder.path() / f.name, f.text);
    testing_support::WriteFileBytes(folder.path() / "notes.txt", "not an item");

    testing_support::LogSink log;
    zumbrel::ItemCatalog catalog = zumbrel::ItemCatalog::LoadFolder(folder.path());
    ASSERT_EQ(catalog.items.size(), 1u);
    EXPECT_EQ(catalog.items[0]->id, "good");
    // "e_twice.json" has the same id but sets no currency, so Diamond proves that the item kept
    // came from "a_good.json".
    EXPECT_EQ(catalog.items[0]->valueType, foundation::ValueType::Diamond);
    // The file gives no name, and the id stands in for it.
    EXPECT_EQ(catalog.items[0]->itemName.en, "good");
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        // Works in both directions: a bad file's path must appear in an error, and the good file's
        // path must not.
        EXPECT_EQ(log.Contains(LogLevel::Error, (folder.path() / f.name).string()), !f.loads) << log.Dump();
    }
}

}  // namespace

/*
 * Runs the inventory bar from buying to placing, with pointer events made by hand and a camera
 * over a small plot. Items enter through AddItem with saving on; a drag released over free plot
 * puts one down and marks its record as placed. Reload or the stored text then shows whether bar
 * and save agree. Eggs stack in one slot while creatures take one each, and the hammer's slot is
 * pressed, not dragged.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/platform/Json.h"
#include "foundation/figures/CreatureDance.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/YG2.h"
#include "singing_mode/inventory/InventorySlot.h"
#include "singing_mode/items/Hammer.h"
#include "tests/singing_mode/SingingFixture.h"

namespace singing_test {
namespace {

class InventoryTest : public SingingFixture {
protected:
    void SetUp() override {
        SingingFixture::SetUp();
        // Set before the first item is added, so that slots are built with their caption text.
        bar->slotPrefab = scenes::MakeInventorySlot;
        // A camera looking down at a plot (ground layer) with sky beside it.
        tw->BeginBuild();
        engine::GameObject* cam = tw->CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        // The camera stands 10 units up and looks straight down, so points on the ground map to
        // separate screen points.
        cam->transform()->SetPosition({0, 10, 0});
        cam->transform()->SetEulerAngles({90, 0, 0});
        cam->AddComponent<engine::Camera>();
        engine::GameObject* plot = tw->CreateGameObject("Plot");
        plot->layer = SingingLayers::kPlot;
        // The box is 1 high with its centre at -0.5, so its top lies at y = 0 and reaches from -2
        // to 2 in x and z. A point such as (1, 0, 1) hits it and (30, 0, 0) misses.
        plot->transform()->SetPosition({0, -0.5f, 0});
        plot->AddComponent<engine::BoxCollider>()->SetSize({4, 1, 4});
        tw->EndBuild();
        tw.Frames(1);
        camera = engine::Camera::main(tw.world());
    }
    engine::Vector2 ScreenOf(const engine::Vector3& world) const {
        engine::Vector3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // One whole gesture: press on the slot, drag and release at the target. The same event object
    // is reused, so the pointer id stays the same throughout.
    void Drag(InventorySlot& slot, engine::Vector2 to, int pointer = engine::kMousePointerId) {
        engine::PointerEventData e;
        e.pointerId = pointer;
        e.position = {640, 40};
        slot.OnPointerDown(e);
        e.position = to;
        slot.OnDrag(e);
        slot.OnPointerUp(e);
    }
    // An egg on the belt, bought into the bar with saving.
    void BuyEgg() {
        // The bar keeps an egg of its own, so the one on the belt can be destroyed after the
        // purchase. It stands at (5, 0, 5), outside the plot.
        Egg* onBelt = Spawn<Egg>(egg, {5, 0, 5});
        bar->AddItem(onBelt, 1, true);
        tw->Destroy(onBelt->gameObject());
    }
    std::string CountText(InventorySlot& slot) { return slot.CountText ? slot.CountText->text() : ""; }

    engine::Camera* camera = nullptr;
};

TEST_F(InventoryTest, StackedEggsKeepARecordEachAndEveryPlacingTakesAnother) {
    BuyEgg();
    BuyEgg();
    auto slots = bar->GetSlots();
    // Two equal eggs share a slot, yet each has its own record and UniqueId. Without that, placing
    // one could not be told from placing the other after a reload.
    ASSERT_EQ(slots.size(), 1u);
    InventorySlot& slot = *slots[0];
    EXPECT_EQ(CountText(slot), "x2");
    ASSERT_EQ(saves->EggsData.size(), 2u);
    EXPECT_NE(saves->EggsData[0].UniqueId, saves->EggsData[1].UniqueId);
    EXPECT_EQ(tw->FindObjectsOfType<Egg>(true).size(), 1u) << "one egg object stands for the stack";

    Drag(slot, ScreenOf({1, 0, 1}));
    tw.Frames(1);
    EXPECT_EQ(CountText(slot), "x1");
    Reload();
    ASSERT_EQ(saves->EggsData.size(), 2u);
    // One record is placed and the other is still in the bar; which comes first does not matter
    // here.
    EXPECT_NE(saves->EggsData[0].HasSpawned, saves->EggsData[1].HasSpawned);
    ASSERT_EQ(bar->GetSlots().size(), 1u);
    // Taken anew, because Reload destroyed the slot used above.
    InventorySlot& again = *bar->GetSlots()[0];
    EXPECT_EQ(CountText(again), "x1");

    Drag(again, ScreenOf({-1, 0, -1}));
    tw.Frames(1);
    EXPECT_TRUE(bar->GetSlots().empty());
    Reload();
    // The second placing has to mark the other record. Had it taken the first one again, an egg
    // would be back in the bar after this reload.
    ASSERT_EQ(saves->EggsData.size(), 2u);
    EXPECT_TRUE(saves->EggsData[0].HasSpawned && saves->EggsData[1].HasSpawned);
    EXPECT_NE(saves->EggsData[0].UniqueId, saves->EggsData[1].UniqueId);
    EXPECT_EQ(tw->FindObjectsOfType<Egg>().size(), 2u);
}

TEST_F(InventoryTest, OnlyNineSlotsShowAndANewSlotTakesThePlaceFreedLast) {
    std::vector<ZumbrelSings*> creatures;
    for (int i = 0; i < 10; ++i) {
        ZumbrelSings* z = Spawn<ZumbrelSings>(creature);
        creatures.push_back(z);
        bar->AddItem(z, 1, true);
        // The bar holds the creature itself, unlike an egg, so it is hidden here and not
        // destroyed.
        z->gameObject()->SetActive(false);
    }
    auto slots = bar->GetSlots();
    ASSERT_EQ(slots.size(), 10u);
    // Creatures do not stack, so ten make ten slots, and the tenth stays hidden.
    EXPECT_FALSE(slots[9]->gameObject()->activeSelf());
    EXPECT_EQ(CountText(*slots[0]), "$10/s");
    bar->RemoveSlot(creatures[3]->GetItemID());
    tw.Frames(1);
    slots = bar->GetSlots();
    ASSERT_EQ(slots.size(), 9u);
    // With the fourth slot gone, the former tenth moves up to index 8 and becomes visible.
    EXPECT_TRUE(slots[8]->gameObject()->activeSelf());

    ZumbrelSings* late = Spawn<ZumbrelSings>(creature);
    bar->AddItem(late, 1, true);
    slots = bar->GetSlots();
    // The newcomer goes to index 3, the place just freed, and not to the end of the bar.
    EXPECT_EQ(slots[3]->GetItem(), late);
}

TEST_F(InventoryTest, ReleasingOverThePlotPlacesAndElsewhereKeepsTheItemInTheBar) {
    ZumbrelSings* z = Spawn<ZumbrelSings>(creature);
    bar->AddItem(z, 1, true);
    z->gameObject()->SetActive(false);
    InventorySlot* slot = bar->GetSlots()[0];
    struct Row {
        const char* where;
        engine::Vector2 screen;
    } misses[] = {{"sky", ScreenOf({30, 0, 0})}, {"another creature", ScreenOf({1.5f, 0, 1.5f})}};
    // This creature stands on the plot itself, so the second miss tests an occupied spot and not a
    // lack of ground. It has no record, which leaves the dragged creature's as the sole one.
    ZumbrelSings* other = Spawn<ZumbrelSings>(creature, {1.5f, 0, 1.5f});
    other->SetSize(2);
    tw.Frames(1);
    for (const Row& r : misses) {
        SCOPED_TRACE(r.where);
        Drag(*slot, r.screen);
        tw.Frames(1);
        EXPECT_EQ(bar->GetSlots().size(), 1u);
        EXPECT_FALSE(saves->ZumbrelsData.back().HasSpawned);
    }
    Drag(*slot, ScreenOf({-1, 0, -1}));
    tw.Frames(2);
    EXPECT_TRUE(bar->GetSlots().empty());
    ASSERT_EQ(saves->ZumbrelsData.size(), 1u);
    EXPECT_TRUE(saves->ZumbrelsData[0].HasSpawned);
    // The tolerance allows for the way from world to screen and back to the ground.
    EXPECT_NEAR(saves->ZumbrelsData[0].Position.x, -1, 0.05);
    // The creature put down dances; the one that was never put down stands.
    for (ZumbrelSings* placed : tw->FindObjectsOfType<ZumbrelSings>()) {
        auto* dance = placed->GetComponent<foundation::CreatureDance>();
        ASSERT_NE(dance, nullptr);
        EXPECT_EQ(dance->dancing(), placed->Data.UniqueId == saves->ZumbrelsData[0].UniqueId) << placed->Data.UniqueId;
    }
}

TEST_F(InventoryTest, ASecondPressOnADraggingSlotIsVoid) {
    BuyEgg();
    InventorySlot& slot = *bar->GetSlots()[0];
    engine::PointerEventData finger;
    finger.pointerId = 0;
    finger.position = ScreenOf({1, 0, 0});
    slot.OnPointerDown(finger);
    ItemSings* phantom = slot.phantom();
    ASSERT_NE(phantom, nullptr);
    EXPECT_TRUE(slot.canPlace());
    engine::PointerEventData second;
    // The second finger points at the sky. Were it obeyed, its press or release would replace or
    // end the first finger's drag.
    second.pointerId = 1;
    second.position = ScreenOf({30, 0, 0});
    slot.OnPointerDown(second);
    slot.OnPointerUp(second);
    EXPECT_EQ(slot.phantom(), phantom);
    // The first finger still owns the drag, and its release over the plot places the egg and
    // empties the slot.
    slot.OnPointerUp(finger);
    EXPECT_EQ(slot.count(), 0);
}

TEST_F(InventoryTest, TheHammersSlotLeadsTheBarAndTogglesTheHammerInHand) {
    // The egg is in the bar before the hammer exists, so the hammer's slot has to move ahead of an
    // older one.
    BuyEgg();
    tw->BeginBuild();
    engine::GameObject* hammerObject = tw->CreateGameObject("Hammer");
    auto* hammer = hammerObject->AddComponent<Hammer>();
    engine::GameObject* volume = tw->CreateGameObject("Volume");
    hammer->_triggerObj = volume;
    tw->EndBuild();
    tw.Frames(1);
    auto slots = bar->GetSlots();
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0]->GetItem(), hammer);
    EXPECT_FALSE(hammerObject->activeSelf());
    EXPECT_FALSE(volume->activeSelf());

    engine::PointerEventData e;
    slots[0]->OnPointerDown(e);
    EXPECT_EQ(bar->itemInHand(), hammer);
    EXPECT_TRUE(volume->activeSelf());
    // Releasing the hammer's slot places nothing; both slots remain. The next press puts the
    // hammer away and switches its volume off.
    slots[0]->OnPointerUp(e);
    EXPECT_EQ(bar->GetSlots().size(), 2u);
    slots[0]->OnPointerDown(e);
    EXPECT_EQ(bar->itemInHand(), nullptr);
    EXPECT_FALSE(volume->activeSelf());
}

TEST_F(InventoryTest, AQuitRightAfterPlacingKeepsBothWrites) {
    BuyEgg();
    tw.Step(1.0f);  // the buy's writes reach the device
    InventorySlot& slot = *bar->GetSlots()[0];
    // No frame runs between the release and Quit, so the writes made by placing have to be stored
    // by the quit itself.
    Drag(slot, ScreenOf({1, 0, 1}));
    ASSERT_EQ(slot.count(), 0);
    tw->Quit();
    // Read back from the stored text, because the static save in memory would look right even if
    // nothing had been written.
    auto json = engine::json::Parse(tw.prefs().GetString("YG2_SavesData"));
    ASSERT_TRUE(json);
    YG::SavesYG stored;
    YG::SaveReadReport report;
    ASSERT_TRUE(YG::SaveJsonReader::Read(*json, stored, report));
    EXPECT_EQ(stored.LoadInt("Eggs"), 1);
    EXPECT_EQ(stored.LoadInt("Egg_0_HasSpawned"), 1) << tw.log().Dump();
    EXPECT_EQ(stored.LoadInt("Egg_0_HasActiveTimer"), 0);
    EXPECT_EQ(stored.LoadString("Egg_0_UniqueId"), saves->EggsData[0].UniqueId);
}

}  // namespace
}  // namespace singing_test

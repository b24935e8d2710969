/*
 * Opens the singing scene as the game registers it and checks what stands in it at the start:
 * object order, belts, the player's view, the wallet, the inventory bar and the column of
 * presents. The fixture starts the save service, registers the scenes, opens this one and finds
 * the player by tag. The tests then compare world positions and widget centres with the layout's
 * numbers, so moving a belt, a slot or a present means changing them here as well.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/PresentsView_Drevik.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "scenes/SingingScene.h"
#include "singing_mode/displays/BuyDisplay.h"
#include "singing_mode/displays/ItemCanvasSystem.h"
#include "singing_mode/inventory/InventorySlot.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/Hammer.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/kit/ValueSystem_SingsZumbrel.h"
#include "singing_mode/movement/PlayerConveyor.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/spawning/ConveyorManager.h"
#include "singing_mode/zones/DestroyZone.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class SingingSceneTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use player without
    // checking it again.
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(scenes::ToInt(scenes::SceneIndex::SingingZumbrel)));
        tw.Step(0.1f);
        player = tw->FindWithTag("Player");
        ASSERT_NE(player, nullptr);
    }
    // Averages two opposite corners, which gives the middle whatever the widget's pivot. Corners
    // at (240, 20) and (320, 100) give (280, 60).
    Vector2 CentreOf(const Component* widget) {
        Vector3 corners[4];
        widget->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    testing_support::TestWorld tw;
    GameObject* player = nullptr;
};

}  // namespace

TEST_F(SingingSceneTest, TheSceneStartsWithTheLoaderFirstAndThePlayerBetweenHisBeltAndThePlot) {
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0) << tw.log().Dump();
    // The save loader, then the mode's loader, before anything else of the scene.
    std::vector<std::string> first;
    // Takes the first two names in the world's object order, passing over objects that live
    // outside the scene, since those would push the loaders out of the first two places.
    for (const auto& go : tw->objects())
        if (go->scene() != kDontDestroyOnLoadScene && first.size() < 2) first.push_back(go->name);
    EXPECT_EQ(first, (std::vector<std::string>{"YG2Initializer", "LoadInitializer"}));

    Vector3 at = player->transform()->GetPosition();
    auto belts = tw->FindObjectsOfType<singing::ConveyorManager>();
    ASSERT_EQ(belts.size(), 2u);
    // Relies on the player's own belt coming first in the search result. The offset is measured
    // from the player, so the two may move together without failing this.
    EXPECT_NEAR(belts[0]->transform()->GetPosition().x - at.x, scenes::SingingSceneLayout::kOwnBeltX, 1e-4);
    EXPECT_EQ(tw->FindObjectsOfType<singing::DestroyZone>().size(), 3u);
    EXPECT_EQ(tw->FindObjectsOfType<singing::PlayerConveyor>().size(), 2u);
    auto rivals = tw->FindObjectsOfType<singing::ZumbrelSings>();
    EXPECT_FALSE(rivals.empty());
    for (auto* z : rivals) EXPECT_TRUE(z->NowEnemy);

    // The placing point of the README lies on the plot, 5.2 m ahead.
    Camera* cam = Camera::main(tw.world());
    // Casts through the middle of the view to learn which point the player is aiming at before
    // touching any control.
    Ray ray = cam->ScreenPointToRay({640, 360, 0});
    RaycastHit hit;
    // The player and the hammer are masked out, because either could stand between the camera and
    // the plot and stop the ray early.
    ASSERT_TRUE(Physics::Raycast(tw.world(), ray.origin, ray.direction, hit, 100,
                                 singing::InventorySlot::CreateMaskExcept({"Player", "Hammer"})));
    EXPECT_EQ(hit.gameObject()->name, "Plot");
    EXPECT_NEAR(hit.point.z - at.z, 5.2f, 0.05f);
    EXPECT_NEAR(hit.point.x - at.x, 0, 0.05f);

    auto* wallet = singing::ValueSystem_SingsZumbrel::instance.Get();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->_balanceView_money->text(), "$2500");
    ASSERT_NE(singing::ItemCanvasSystem::Instance.Get(), nullptr);
    EXPECT_NE(singing::ItemCanvasSystem::GetEquipDisplay(), nullptr);
}

// Fills the bar until it holds more than it can show, then checks where the visible slots lie.
TEST_F(SingingSceneTest, TheBarShowsNineSlotsFromTheHammerAtTheReadmesCentres) {
    auto* bar = singing::InventorySystem::Instance.Get();
    ASSERT_NE(bar, nullptr);
    auto* loader = singing::LoadInitializer::Instance.Get();
    // Nine creatures join the hammer that is already there, which makes the ten slots expected
    // below.
    for (int i = 0; i < 9; ++i) {
        // The index wraps round, so the loop works with fewer than nine templates: with four of
        // them, i = 5 takes number 1 again.
        auto t = loader->zumbrelPrefabs[size_t(i) % loader->zumbrelPrefabs.size()];
        std::shared_ptr<const singing::ItemTemplate> base = t;
        auto* z = t->prefab(tw.world(), base)->GetComponent<singing::ZumbrelSings>();
        bar->AddItem(z, 1, false);
        z->gameObject()->SetActive(false);
    }
    tw.Frames(1);
    auto slots = bar->GetSlots();
    ASSERT_EQ(slots.size(), 10u);
    EXPECT_NE(dynamic_cast<singing::Hammer*>(slots[0]->GetItem()), nullptr);
    // Centres lie 90 pixels apart on one row, from x = 280 for the hammer's slot to 280 + 90 * 8 =
    // 1000 for the ninth.
    for (size_t k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        Vector2 c = CentreOf(slots[k]);
        EXPECT_NEAR(c.x, 280 + 90 * float(k), 0.5f);
        EXPECT_NEAR(c.y, 60, 0.5f);
    }
    // The tenth item keeps its slot in the list, but that slot is hidden, so the bar shows nine.
    EXPECT_FALSE(slots[9]->gameObject()->activeSelf());
}

// Object names and reward ids count from 1 while k counts from 0, hence the k + 1 in both.
TEST_F(SingingSceneTest, SevenPresentsStandInAColumnAtTheTopRightWithOnlyTheFirstOpen) {
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        GameObject* button = tw->Find("Present" + std::to_string(k + 1));
        ASSERT_NE(button, nullptr);
        Vector2 c = CentreOf(button->transform()->GetComponent<RectTransform>());
        EXPECT_NEAR(c.x, 1200, 0.5f);
        // The column runs downwards in steps of 64, from 552 for the first present to 552 - 64 * 6
        // = 168 for the seventh.
        EXPECT_NEAR(c.y, 552 - 64 * k, 0.5f);
        auto* view = button->GetComponent<foundation::PresentsView_Drevik>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->isUnlock, k == 0);
        EXPECT_EQ(view->rewardId, "singsZumbrel_egg" + std::to_string(k + 1));
    }
}

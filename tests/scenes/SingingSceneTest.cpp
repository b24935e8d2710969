#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
#include "singing_mode/spawning/ConveyorManager.h"
#include "singing_mode/zones/DestroyZone.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class SingingSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(scenes::ToInt(scenes::SceneIndex::SingingZumbrel)));
        tw.Step(0.1f);
        player = tw->FindWithTag("Player");
        ASSERT_NE(player, nullptr);
    }
    Vector2 CentreOf(const Component* widget) {
        Vector3 corners[4];
        widget->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }

    testing_support::TestWorld tw;
    GameObject* player = nullptr;
};

}  // namespace

TEST_F(SingingSceneTest, Explore) {
    auto* bar = singing::InventorySystem::Instance.Get();
    ASSERT_NE(bar, nullptr);
    for (auto* slot : bar->GetSlots()) {
        Vector2 c = CentreOf(slot);
        printf("slot %s at %.1f %.1f active %d\n", slot->GetItem()->GetItemID().c_str(), c.x, c.y, slot->gameObject()->activeInHierarchy());
    }
    auto* cam = Camera::main(tw.world());
    for (float y : {200.f, 250.f, 300.f, 330.f, 360.f}) {
        Ray ray = cam->ScreenPointToRay({640, y, 0});
        RaycastHit hit;
        if (Physics::Raycast(tw.world(), ray.origin, ray.direction, hit, 100, ~(1u << 8 | 1u << 10)))
            printf("y %.0f hits %s at %.2f %.2f %.2f\n", y, hit.gameObject()->name.c_str(), hit.point.x, hit.point.y, hit.point.z);
    }
    for (int s = 0; s < 14; ++s) {
        tw.Step(1);
        auto eggs = tw->FindObjectsOfType<singing::Egg>();
        printf("t=%.1f eggs %zu", tw->time().time, eggs.size());
        for (auto* e : eggs) printf(" [%s z=%.1f x=%.1f]", e->GetItemID().c_str(), e->transform()->GetPosition().z, e->transform()->GetPosition().x);
        auto* canvas = singing::ItemCanvasSystem::Instance.Get();
        printf(" chosen %zu button %d\n", canvas->chosenCount(), canvas->buyDisplay()->IsShown());
    }
    printf("%s\n", tw.log().Dump().c_str());
}

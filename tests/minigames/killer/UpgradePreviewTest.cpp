// The upgrade screen's weapon picture in the killer lobby (build index 6): the selected weapon's
// model stands on the "Render" layer before a camera of its own, which draws that layer alone
// into the texture the screen's image shows, while the main camera leaves the layer out.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "minigames/killer/UpgradeSlot.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "hub_character/weapons/Combat.h"
#include "hub_character/weapons/Weapon.h"
#include "hub_character/weapons/WeaponManager.h"
#include "minigames/killer/WeaponUpgrade.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Camera;
using engine::GameObject;

TEST(UpgradePreviewTest, TheSelectedWeaponShowsThroughItsOwnCameraOnTheScreensImage) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    scenes::RegisterGameScenes(tw.world());
    ASSERT_TRUE(tw->OpenScene(scenes::ToInt(scenes::SceneIndex::KillerLobby)));
    tw.Step(0.5f);
    hub::Combat* combat = hub::Combat::manager.Get();
    hub::WeaponManager* weapons = hub::WeaponManager::instance.Get();
    auto* screen = tw->FindObjectOfType<minigames::WeaponUpgrade>(true);
    ASSERT_TRUE(combat);
    ASSERT_TRUE(weapons);
    ASSERT_TRUE(screen);
    const Weapon* club = nullptr;
    for (const auto& w : weapons->allWeapons)
        if (w && w->canUpgrade && w->weaponPrefab && !club) club = w.get();
    ASSERT_TRUE(club);
    combat->AddWeapon(hub::MakeWeaponData(club->id, club), false);
    screen->UpdateView(false);
    ASSERT_FALSE(screen->upgradeSlots.empty());

    const int layer = engine::Layers::NameToLayer(minigames::WeaponUpgrade::kRenderLayer);
    ASSERT_GE(layer, 0);
    Camera* main = Camera::main(tw.world());
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->DrawsLayer(layer));
    EXPECT_TRUE(main->DrawsLayer(0));
    GameObject* previewObject = tw->Find("PreviewCamera");
    ASSERT_TRUE(previewObject);
    auto* preview = previewObject->GetComponent<Camera>();
    ASSERT_TRUE(preview && preview->isActiveAndEnabled());
    EXPECT_EQ(preview->cullingMask, 1u << unsigned(layer));
    ASSERT_TRUE(preview->targetTexture);
    EXPECT_NE(main, preview);

    // The image of the screen's weapon panel shows the camera's texture.
    engine::Image* image = nullptr;
    for (auto* i : tw->FindObjectsOfType<engine::Image>(true))
        if (i->gameObject()->name == "WeaponPreview") image = i;
    ASSERT_TRUE(image);
    GameObject* imageObject = image->gameObject();
    EXPECT_EQ(image->texture.get(), preview->targetTexture.get());
    EXPECT_TRUE(imageObject->transform()->IsChildOf(screen->_weaponDisplayPanel->transform()));

    // Selecting puts the model under the render point on the layer, in the middle of the picture.
    screen->_SelectSlot(0);
    engine::Transform* point = screen->_renderPoint.Get();
    ASSERT_TRUE(point);
    ASSERT_EQ(point->children().size(), 1u);
    GameObject* model = point->children()[0]->gameObject();
    EXPECT_EQ(model->layer, layer);
    for (engine::Transform* part : model->transform()->children()) EXPECT_EQ(part->gameObject()->layer, layer);
    int drawn = 0;
    for (auto* mesh : model->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (mesh->gameObject()->layer != layer) continue;
        const engine::Vector3 v = preview->WorldToViewportPoint(mesh->bounds().center);
        EXPECT_GT(v.z, preview->nearClipPlane);
        EXPECT_GT(v.x, 0.05f);
        EXPECT_LT(v.x, 0.95f);
        EXPECT_GT(v.y, 0.05f);
        EXPECT_LT(v.y, 0.95f);
        ++drawn;
    }
    EXPECT_GT(drawn, 0);
    // Far out of the main camera's view as well: under the lobby's ground.
    EXPECT_LT(point->GetPosition().y, -10);

    // On the open screen the slot buttons keep their size in the row (a button of no size cannot
    // be pressed).
    screen->gameObject()->SetActive(true);
    tw.Frames(2);
    auto* slot = screen->upgradeSlots[0]->gameObject()->GetComponent<engine::RectTransform>();
    ASSERT_TRUE(slot);
    EXPECT_GT(slot->rect().width, 100);
    EXPECT_GT(slot->rect().height, 100);

    // Pressing the selected slot again clears the selection and keeps the picture as it was.
    screen->_SelectSlot(0);
    tw.Frames(1);
    EXPECT_EQ(screen->selectedSlotId, -1);
    EXPECT_EQ(point->children().size(), 1u);
}

}  // namespace

/*
 * Checks when the label of a world object exists and which way it faces. The manager makes labels
 * through a prefab function and keeps one for a registered object while the player is near enough
 * or the object asks to be always visible; LabelOf returns null otherwise.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/TextMesh3D.h"
#include "singing_mode/labels/WorldUIManager.h"
#include "tests/support/TestWorld.h"

namespace {

using singing::UIDisplayController;
using singing::WorldObjectUI;
using singing::WorldUIManager;

TEST(WorldUIManagerTest, ALabelShowsWithinFiveMetresFacingThePlayerAndGoesBeyond) {
    testing_support::TestWorld tw;
    tw->BeginBuild();
    engine::GameObject* player = tw->CreateGameObject("Player");
    auto* manager = tw->CreateGameObject("WorldUIManager")->AddComponent<WorldUIManager>();
    manager->player = player->transform();
    manager->infoDisplayPrefab = [](engine::World& w, engine::Transform* parent) {
        engine::GameObject* go = w.CreateGameObject("Label", parent);
        auto* label = go->AddComponent<UIDisplayController>();
        label->textField = go->AddComponent<engine::TextMesh3D>();
        return label;
    };
    engine::GameObject* sign = tw->CreateGameObject("Sign");
    // The limit is inclusive: with the player at the origin, 5 still shows the label and 5.01
    // further down does not.
    sign->transform()->SetPosition({5, 0, 0});
    auto* obj = sign->AddComponent<WorldObjectUI>();
    obj->displayText = "Stage One";
    obj->showBuy = true;  // nothing to buy: the information panel
    tw->EndBuild();
    tw.Frames(2);
    // No frame runs between this call and the lookup, so the label must already exist when the
    // call returns.
    manager->RegisterObject(obj);

    UIDisplayController* label = manager->LabelOf(obj);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textField->text(), "Stage One");
    engine::Vector3 toPlayer = player->transform()->GetPosition() - label->transform()->GetPosition();
    // A negative dot product means that the label's forward axis points away from the player.
    EXPECT_LT(glm::dot(label->transform()->Forward(), toPlayer), 0) << "turned 180 degrees from the player";

    sign->transform()->SetPosition({5.01f, 0, 0});
    tw.Frames(1);
    EXPECT_EQ(manager->LabelOf(obj), nullptr);
    // Distance no longer counts once this is set: the sign is still 5.01 away when the label
    // returns.
    obj->alwaysVisible = true;
    tw.Frames(1);
    EXPECT_NE(manager->LabelOf(obj), nullptr);
}

}  // namespace

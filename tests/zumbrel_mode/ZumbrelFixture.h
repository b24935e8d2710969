// A small creature-scene stage for the character tests: solid ground whose top is at y = 0, the
// scene's gravity, a main camera and the real player built by the game's own prefab.
#pragma once

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/kit/WorldCharacteristic.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/support/TestWorld.h"

namespace zumbrel_test {

class ZumbrelFixture : public ::testing::Test {
protected:
    // Builds the stage; the player stands on the ground after a few frames.
    void BuildStage(float gravity = 9.81f, scenes::prefabs::ZumbrelPlayerSettings settings = {}) {
        tw->BeginBuild();
        engine::GameObject* ground = tw->CreateGameObject("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        tw->CreateGameObject("World")->AddComponent<foundation::WorldCharacteristic>()->WORLD_GRAVITY = gravity;
        camera = tw->CreateGameObject("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        tw->EndBuild();
        rig = scenes::prefabs::BuildZumbrelRealPlayer(tw.world(), settings);
        tw.Step(0.5f);
    }

    engine::Input& input() { return tw->GetSystem<engine::Input>(); }
    engine::Vector3 PlayerPosition() const { return rig.root->transform()->GetPosition(); }
    zumbrel::PlayerState_Zumbrel& state() { return *rig.root->GetComponent<zumbrel::PlayerState_Zumbrel>(); }

    testing_support::TestWorld tw;
    engine::GameObject* camera = nullptr;
    scenes::prefabs::ZumbrelPlayerRig rig;
};

}  // namespace zumbrel_test

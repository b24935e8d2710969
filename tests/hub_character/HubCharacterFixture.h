// A small hub-era stage for the character tests: solid ground on the ground layer whose top is at
// y = 0, the scene's gravity for the characters and the physics world, a main camera, the
// interface sounds, a fresh save record and the real player built by the game's own prefab.
#pragma once

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/kit/UISound.h"
#include "foundation/kit/WorldCharacteristic.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/InputsManager.h"
#include "hub_character/PlayerController.h"
#include "hub_character/PlayerState.h"
#include "scenes/prefabs/HubPlayer.h"
#include "tests/support/TestWorld.h"

namespace hub_test {

class HubCharacterFixture : public ::testing::Test {
protected:
    static constexpr float kGravity = 10.0f;

    void SetUp() override { YG::YG2::StartUp(tw.world()); }

    // Solid ground on the ground layer, top at y = 0, the characters' gravity and interface sounds.
    static void BuildGround(engine::World& world) {
        scenes::prefabs::NameHubLayers();
        engine::Physics::SetGravity(world, {0, -kGravity, 0});
        engine::GameObject* ground = world.CreateGameObject("Ground");
        ground->layer = scenes::prefabs::kHubGroundLayer;
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
        world.CreateGameObject("World")->AddComponent<foundation::WorldCharacteristic>()->WORLD_GRAVITY = kGravity;
        engine::GameObject* camera = world.CreateGameObject("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<engine::Camera>();
        engine::GameObject* sound = world.CreateGameObject("UISound");
        sound->AddComponent<engine::AudioSource>()->playOnAwake = false;
        sound->AddComponent<foundation::UISound>();
    }

    // Builds the stage. The switch to walking at the start leaves one hop pending (as every switch
    // to walking does); the player has landed from it when this returns.
    void BuildStage(scenes::prefabs::HubPlayerSettings settings = {}) {
        tw->BeginBuild();
        BuildGround(tw.world());
        tw->EndBuild();
        ground = tw->Find("Ground");
        camera = tw->FindWithTag("MainCamera");
        rig = scenes::prefabs::BuildHubRealPlayer(tw.world(), texts, settings);
        tw.Step(3.0f);
    }

    engine::Input& input() { return tw->GetSystem<engine::Input>(); }
    void Stick(float x, float y) {
        input().SetAxis(engine::axes::Horizontal, x);
        input().SetAxis(engine::axes::Vertical, y);
    }
    void Tap(engine::KeyCode key) {
        input().PressKey(key);
        tw.Frames(1);
        input().ReleaseKey(key);
        tw.Frames(1);
    }
    engine::Vector3 Position() const { return rig.root->transform()->GetPosition(); }
    hub::PlayerState& state() { return *rig.state; }
    hub::ControllerType type() const { return rig.manager->controllerType; }

    testing_support::TestWorld tw;
    foundation::TextCatalog texts;
    engine::GameObject* ground = nullptr;
    engine::GameObject* camera = nullptr;
    scenes::prefabs::HubPlayerRig rig;
};

}  // namespace hub_test

// A small tower stage for the tests of the tower's pieces: the save path with the interface
// sounds caught, solid ground with its top at y = 0, the real player with its climbing kit and
// registry, the tower wallet and the session's pet link.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "foundation/kit/WorldCharacteristic.h"
#include "foundation/participant/ClimbSteps.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/texts/TextCatalog.h"
#include "foundation/wallets/SessionData.h"
#include "minigames/drevik/ValueSystem_Drevik.h"
#include "scenes/prefabs/ClimbPrefabs.h"
#include "scenes/prefabs/UiElements.h"
#include "scenes/prefabs/ZumbrelPlayer.h"
#include "tests/foundation/wallets/WalletTestSupport.h"

namespace drevik_test {

class DrevikFixture : public wallet_test::WalletFixture {
protected:
    void SetUp() override {
        WalletFixture::SetUp();
        tw->BeginBuild();
        engine::GameObject* ground = tw->CreateGameObject("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider>()->SetSize({200, 1, 200});
        tw->CreateGameObject("World")->AddComponent<foundation::WorldCharacteristic>();
        engine::GameObject* canvas = scenes::ui::MakeScreenCanvas(tw.world(), "Hud", 0)->gameObject();
        wallet = canvas->AddComponent<minigames::ValueSystem_Drevik>();
        wallet->_winsView = scenes::ui::MakeText(tw.world(), "Wins", canvas->transform(), {}, "0", 20);
        session = tw->CreateGameObject("Session")->AddComponent<foundation::SessionData>();
        roster = tw->CreateGameObject("Players")->AddComponent<foundation::PlayersManager_Zumbrel>();
        tw->EndBuild();
        rig = scenes::prefabs::BuildZumbrelRealPlayer(tw.world(), {});
        kit = scenes::prefabs::AddClimbing(tw.world(), rig, canvas->transform(), texts);
        roster->allPlayers = {rig.player};
        roster->realPlayer = rig.player;
        session->InitializationSession();
        tw.Step(0.5f);
        ClearCaught();
    }

    engine::Input& input() { return tw->GetSystem<engine::Input>(); }
    engine::Vector3 PlayerPosition() const { return rig.root->transform()->GetPosition(); }
    zumbrel::PlayerState_Zumbrel& state() { return *rig.root->GetComponent<zumbrel::PlayerState_Zumbrel>(); }
    // The player held still in the air at `height`, as if on a ladder (nothing checks for one).
    void HangAt(float height) {
        kit.climb->_canCheckLadder = false;
        rig.player->TeleportPlayer({0, height, 0});
        state().onLadder = true;
        tw.Frames(2);
    }

    foundation::TextCatalog texts = foundation::TextCatalog::LoadResource("texts/climb");
    minigames::ValueSystem_Drevik* wallet = nullptr;
    foundation::SessionData* session = nullptr;
    foundation::PlayersManager_Zumbrel* roster = nullptr;
    scenes::prefabs::ZumbrelPlayerRig rig;
    scenes::prefabs::ClimbKit kit;
};

}  // namespace drevik_test

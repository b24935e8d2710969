/*
 * Checks two things that happen when a scene comes up: where the player is placed, and in which
 * order the services are started. SceneTransitionHandler decides from the static
 * previousSceneIndex and then writes its own scene's index there, so the value carries over from
 * one scene to the next. DataInitialization_Zumbrel is tested in a world of its own, with a
 * settings panel that records the state of the other services at the moment it is initialized.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "foundation/creature_kit/DataInitialization_Zumbrel.h"
#include "foundation/kit/SceneTransitionHandler.h"
#include "foundation/kit/SettingsPanel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/SessionData.h"
#include "hub_character/Player.h"
#include "tests/support/TestWorld.h"

using namespace foundation;

namespace {

const engine::Vector3 kStart{0, 1, 0};
const engine::Vector3 kPortal{12, 1, -4};

class SceneTransitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i <= 5; ++i)
            tw->RegisterScene(i, "Scene" + std::to_string(i), [this](engine::World& w) {
                // In the other scenes no player is created, and previousSceneIndex keeps its old
                // value because no handler runs.
                if (w.activeSceneIndex() != 2 && w.activeSceneIndex() != 4) return;  // scenes with a handler
                engine::GameObject* portal = w.CreateGameObject("PortalPoint");
                portal->transform()->SetPosition(kPortal);
                engine::GameObject* go = w.CreateGameObject("Player");
                go->transform()->SetPosition(kStart);
                player = go->AddComponent<hub::Player>();
                go->AddComponent<SceneTransitionHandler>()->_portalPoint = portal->transform();
            });
        // A static outlives each test's world, so it is reset here. From 1 the player is not moved
        // on arriving in the hub.
        SceneTransitionHandler::previousSceneIndex = 1;
    }
    // Gives the player's position after one frame, which the handler needs to do its work, or a
    // zero vector when there is no player.
    engine::Vector3 Arrive(int scene) {
        tw->OpenScene(scene);
        tw.Frames(1);
        return player ? player->transform()->GetPosition() : engine::Vector3{};
    }

    testing_support::TestWorld tw;
    engine::Ref<hub::Player> player;
};

// Settings that note what the scene's other services had done when the panel came up.
class SpySettings final : public SettingsPanel {
public:
    bool namesReadFirst = false;
    bool sessionStillOwnList = false;
    int applied = 0;

protected:
    // Runs while the panel is being initialized, so it sees what came before and what is still to
    // come. It reads both static instances, so a PlayersManager_Zumbrel and a SessionData must
    // exist whenever it is called.
    void ApplySensitivity(float) override {
        ++applied;
        namesReadFirst = !PlayersManager_Zumbrel::instance->playersNicknames.empty();
        // Once the session is initialized, `pets` points at the saved list itself, so a different
        // address means that this has not happened yet.
        sessionStillOwnList = SessionData::instance->pets != &YG::YG2::saves.playerData.petsStorage.pets;
    }
};

}  // namespace

TEST_F(SceneTransitionTest, ReturningToTheHubFromAModePlacesThePlayerAtThePortal) {
    struct Row {
        int previous;
        bool atPortal;
    };
    // Arrivals from 4 and 5 go to the portal; arrivals from 0, 1 and 2 stay at the start point.
    const Row rows[] = {{1, false}, {4, true}, {2, false}, {0, false}, {5, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.previous);
        // Has to be set before each arrival, since the handler of the last pass left 2 here.
        SceneTransitionHandler::previousSceneIndex = row.previous;
        EXPECT_EQ(Arrive(2), row.atPortal ? kPortal : kStart);
        EXPECT_EQ(SceneTransitionHandler::previousSceneIndex, 2);
    }
    EXPECT_TRUE(tw.log().Contains("Пришли из сцены с индексом не 2"));
}

TEST_F(SceneTransitionTest, OnlyScenesWithAHandlerCountAsThePreviousScene) {
    Arrive(4);
    // The previous index is now 4, which would lead to the portal in scene 2, yet scene 4 keeps
    // the player at the start.
    EXPECT_EQ(Arrive(4), kStart) << "a handler outside the hub never teleports";
    Arrive(3);  // no handler here
    EXPECT_EQ(SceneTransitionHandler::previousSceneIndex, 4);
    EXPECT_EQ(Arrive(2), kPortal) << "back from 3 counts as back from 4";
}

TEST(DataInitialization_ZumbrelTest, StartsPlayersThenSettingsThenSessionAndSkipsWhatIsMissing) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    tw->BeginBuild();
    auto* players = tw->CreateGameObject("Players")->AddComponent<PlayersManager_Zumbrel>();
    auto* settings = tw->CreateGameObject("Settings")->AddComponent<SpySettings>();
    auto* session = tw->CreateGameObject("Session")->AddComponent<SessionData>();
    auto* startUp = tw->CreateGameObject("DataInitialization_Zumbrel")->AddComponent<DataInitialization_Zumbrel>();
    startUp->_playersManager = players;
    startUp->_settings = settings;
    startUp->_sessionData = session;
    tw->EndBuild();
    tw.Frames(1);
    EXPECT_EQ(settings->applied, 1);
    EXPECT_TRUE(settings->namesReadFirst);
    EXPECT_TRUE(settings->sessionStillOwnList);
    EXPECT_EQ(session->pets, &YG::YG2::saves.playerData.petsStorage.pets);

    // With two references empty, Init must skip them and still reach the settings, so the count
    // goes from 1 to 2. The components themselves live on, which the spy relies on.
    startUp->_playersManager.Reset();
    startUp->_sessionData.Reset();
    startUp->Init();
    EXPECT_EQ(settings->applied, 2);
}

/*
 * Plays the Zumbrel scene through its controls: the on-screen stick, look area and buttons, the
 * keyboard, and an input script. The fixture opens the scene, lets it run for half a second and
 * takes the real player from the players' manager. Tests feed input into the world's systems, step
 * time so that it takes effect, and read the result from the player's position, velocity or turn.
 * Input and stepping must alternate, since a press shows in the movement after frames have run.
 * The last tests cover falling off the ground and prompts while the hands are full.
 */
#include <gtest/gtest.h>

#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/creatures/ZumbrelInWorld.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptPlayer.h"
#include "engine/input/KeyboardControls.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "foundation/controls/OnScreenButton.h"
#include "foundation/controls/OnScreenLookArea.h"
#include "foundation/controls/OnScreenStick.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/kit/InteractionManager_Zumbrel.h"

using namespace engine;

namespace {

class ZumbrelSceneTest : public ::testing::Test {
protected:
    // The manager and its real player are asserted here, and a fatal failure skips the test body,
    // so the tests use both pointers freely.
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(scenes::ToInt(scenes::SceneIndex::Zumbrel)));
        tw.Step(0.5f);
        players = foundation::PlayersManager_Zumbrel::instance.Get();
        ASSERT_NE(players, nullptr);
        real = players->realPlayer.Get();
        ASSERT_NE(real, nullptr);
    }
    // Searches inactive objects too and gives null when there is none of the type, so a hidden
    // control is still found.
    template <class T>
    T* Find() {
        return tw->FindObjectOfType<T>(true);
    }
    // The centre of an element on the screen, pixels.
    Vector2 CentreOf(const Component* widget) {
        Vector3 corners[4];
        widget->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    // Read afresh on each call, so a value stored before a step can be compared with the one after
    // it.
    Vector3 Position() const { return real->transform()->GetPosition(); }

    testing_support::TestWorld tw;
    foundation::PlayersManager_Zumbrel* players = nullptr;
    zumbrel::Player_Zumbrel* real = nullptr;
};

}  // namespace

TEST_F(ZumbrelSceneTest, TheSceneStartsTheRealPlayerWithItsCameraControlsAndWallet) {
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0) << tw.log().Dump();
    EXPECT_TRUE(real->thisRealPlayer);
    EXPECT_NE(real->GetComponent<CharacterController>(), nullptr);
    for (const auto& p : players->allPlayers)
        EXPECT_FALSE(p->nickname.empty());

    auto* follow = Find<FollowCamera>();
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->IsLive());
    // The camera follows the player's centre point, not the root of the player object.
    EXPECT_EQ(follow->follow.Get(), real->playerController->_playerCenter.Get());

    EXPECT_NE(Find<foundation::OnScreenStick>(), nullptr);
    EXPECT_NE(Find<foundation::OnScreenLookArea>(), nullptr);
    // Counted by hand over active and hidden buttons together, so one that is missing altogether
    // fails the test even though those present are in the right state.
    int buttons = 0;
    for (auto* b : tw->FindObjectsOfType<foundation::OnScreenButton>(true)) {
        ++buttons;
        // The use button waits for a prompt, the attack button for the bat in hand.
        EXPECT_EQ(b->gameObject()->activeInHierarchy(), b->buttonName != "Use" && b->buttonName != "Attack")
            << b->buttonName;
    }
    EXPECT_EQ(buttons, 4);
    GameObject* money = tw->Find("Money");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->GetComponent<Text>()->text(), "$2500");
}

// Moves the player twice, first by touch and then by keys, measuring each walk from its own
// starting point.
TEST_F(ZumbrelSceneTest, TheOnScreenStickWalksThePlayerAndTheKeyboardDrivesTheSameStick) {
    auto* stick = Find<foundation::OnScreenStick>();
    UiSystem& ui = tw->GetSystem<UiSystem>();
    Vector2 centre = CentreOf(stick);
    Vector3 start = Position();
    ui.PointerDown(0, centre);
    ui.PointerMove(0, centre + Vector2{0, 200});  // full tilt forward
    tw.Step(1);
    ui.PointerUp(0, centre + Vector2{0, 200});
    // Gives the released stick two frames to settle before the second walk is measured.
    tw.Frames(2);
    EXPECT_GT(glm::length(Position() - start), 2.5f);

    // A keyboard stands in for the stick: W walks and Space presses the jump button.
    auto& keys = tw->GetSystem<KeyboardControls>();
    start = Position();
    keys.KeyDown(KeyCode::W);
    tw.Step(0.5f);
    // W stays down while Space is tapped, so the jump has to work during a walk.
    keys.KeyDown(KeyCode::Space);
    tw.Frames(1);
    keys.KeyUp(KeyCode::Space);
    tw.Frames(3);
    // Checked four frames after the press, one before the release and three after it, while the
    // player is still rising.
    EXPECT_GT(real->playerController->velocity.y, 0.0f);
    keys.KeyUp(KeyCode::W);
    // The length covers all three axes, so the height gained in the jump counts along with the
    // distance walked.
    EXPECT_GT(glm::length(Position() - start), 1.0f);
}

TEST_F(ZumbrelSceneTest, DraggingTheLookAreaTurnsTheCamera) {
    auto* look = Find<foundation::OnScreenLookArea>();
    UiSystem& ui = tw->GetSystem<UiSystem>();
    float yaw = real->playerController->_yRotation;
    Vector2 at = CentreOf(look);
    ui.PointerDown(1, at);
    // Drags 100 pixels in ten moves with a frame after each, so the turn builds up as it does
    // under a real finger instead of in one leap.
    for (int i = 1; i <= 10; ++i) {
        ui.PointerMove(1, at + Vector2{float(i) * 10, 0});
        tw.Frames(1);
    }
    ui.PointerUp(1, at + Vector2{100, 0});
    tw.Frames(1);
    EXPECT_GT(real->playerController->_yRotation, yaw + 10);
}

// Running off the ground's edge ends in the death zone, which returns the player to the spawn.
TEST_F(ZumbrelSceneTest, AFallOffTheEdgeRespawnsThePlayer) {
    real->TeleportPlayer({70, 1, 0});  // past the ground's edge at 60 m
    tw.Step(3);
    // The position shows that the player is back near the spawn, and the log entry below shows
    // that it got there by dying.
    EXPECT_LT(glm::length(Position() - real->spwanPosition), 1.5f) << Position().x << " " << Position().y;
    EXPECT_TRUE(tw.log().Contains(LogLevel::Info, "Player Death"));
}

// An input script's keys press the on-screen controls as the desktop's keyboard does.
TEST_F(ZumbrelSceneTest, AScriptsKeysPressTheOnScreenButtons) {
    // A script line is a time followed by an event: Space goes down at 0 and comes up at 0.05.
    engine::InputScript script = engine::InputScript::Parse("0 key down Space\n0.05 key up Space\n");
    // Parse collects its complaints in a list, so a mistyped line would show here and not as a
    // jump that never happens.
    ASSERT_TRUE(script.errors.empty());
    tw->GetSystem<engine::InputScriptPlayer>().Play(script);
    tw.Frames(3);
    EXPECT_GT(real->playerController->velocity.y, 0.0f);
}

// With a creature in its hands the player is offered no prompt at another creature it could not
// buy: no empty caption, no use button that does nothing. Once its hands are free it is offered.
TEST_F(ZumbrelSceneTest, FullHandsGetNoPromptForACreatureTheyCannotTake) {
    // With a million in the wallet, price cannot be the reason why a prompt is held back.
    YG::YG2::saves.playerData.wallet.money = 1'000'000;
    std::vector<zumbrel::ZumbrelInWorld*> market;
    // Takes creatures that are for sale and in nobody's hands. Two are needed, one to carry and
    // one to stand beside.
    for (auto* creature : tw->FindObjectsOfType<zumbrel::ZumbrelInWorld>())
        if (creature->state == zumbrel::ZumbrelState::Buy && !creature->isBeingCarried) market.push_back(creature);
    ASSERT_GE(market.size(), 2u);
    market[0]->Action(real);
    ASSERT_TRUE(real->GetComponent<zumbrel::Carry>()->IsCarrying());

    auto* prompt = zumbrel::InteractionManager_Zumbrel::instance.Get();
    ASSERT_TRUE(prompt);
    const Vector3 next = market[1]->transform()->GetPosition();
    // Puts the player 1.2 from the second creature, close enough to be offered it once the hands
    // are free, as the last part of the test shows.
    real->TeleportPlayer(next + Vector3{0, 0, -1.2f});
    tw.Step(0.6f);
    EXPECT_NE(prompt->currentInteraction.Get(), market[1]) << "a prompt for a creature full hands cannot buy";

    // Empties the hands and changes nothing else. The player stays on the same spot, so the prompt
    // that now appears can be put down to the free hands.
    real->GetComponent<zumbrel::Carry>()->SetStealZumbrel(nullptr);
    tw.Step(0.6f);
    EXPECT_EQ(prompt->currentInteraction.Get(), market[1]);
    // Being offered the creature is not enough; the prompt must also have words to show.
    EXPECT_FALSE(prompt->_title->text().empty());
}

#include <gtest/gtest.h>

#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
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
    EXPECT_EQ(follow->follow.Get(), real->playerController->_playerCenter.Get());

    EXPECT_NE(Find<foundation::OnScreenStick>(), nullptr);
    EXPECT_NE(Find<foundation::OnScreenLookArea>(), nullptr);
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

TEST_F(ZumbrelSceneTest, TheOnScreenStickWalksThePlayerAndTheKeyboardDrivesTheSameStick) {
    auto* stick = Find<foundation::OnScreenStick>();
    UiSystem& ui = tw->GetSystem<UiSystem>();
    Vector2 centre = CentreOf(stick);
    Vector3 start = Position();
    ui.PointerDown(0, centre);
    ui.PointerMove(0, centre + Vector2{0, 200});  // full tilt forward
    tw.Step(1);
    ui.PointerUp(0, centre + Vector2{0, 200});
    tw.Frames(2);
    EXPECT_GT(glm::length(Position() - start), 2.5f);

    // A keyboard stands in for the stick: W walks and Space presses the jump button.
    auto& keys = tw->GetSystem<KeyboardControls>();
    start = Position();
    keys.KeyDown(KeyCode::W);
    tw.Step(0.5f);
    keys.KeyDown(KeyCode::Space);
    tw.Frames(1);
    keys.KeyUp(KeyCode::Space);
    tw.Frames(3);
    EXPECT_GT(real->playerController->velocity.y, 0.0f);
    keys.KeyUp(KeyCode::W);
    EXPECT_GT(glm::length(Position() - start), 1.0f);
}

TEST_F(ZumbrelSceneTest, DraggingTheLookAreaTurnsTheCamera) {
    auto* look = Find<foundation::OnScreenLookArea>();
    UiSystem& ui = tw->GetSystem<UiSystem>();
    float yaw = real->playerController->_yRotation;
    Vector2 at = CentreOf(look);
    ui.PointerDown(1, at);
    for (int i = 1; i <= 10; ++i) {
        ui.PointerMove(1, at + Vector2{float(i) * 10, 0});
        tw.Frames(1);
    }
    ui.PointerUp(1, at + Vector2{100, 0});
    tw.Frames(1);
    EXPECT_GT(real->playerController->_yRotation, yaw + 10);
}

/*
 * Builds a small world with a ground box, a sign inside a trigger, a real player and a bot, and
 * checks who may claim the interaction prompt. Both characters have the same tag and the same kind
 * of collider, so tag and shape cannot tell them apart. Each test teleports a character, steps the
 * world so the trigger can react, then reads the manager's current interaction and its caption.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/controls/FollowWorld.h"
#include "foundation/controls/Interaction.h"
#include "foundation/controls/InteractionManager.h"
#include "hub_character/Player.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using foundation::Interaction;
using foundation::InteractionManager;

namespace {

// Counts the calls it receives. Action still runs the base behaviour, while Exit replaces the base
// version without calling it.
class Sign : public Interaction {
public:
    int actions = 0;
    int exits = 0;
    void Action() override {
        Interaction::Action();
        ++actions;
    }
    void Exit() override { ++exits; }
};

class HubPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw->BeginBuild();
        GameObject* ground = tw->CreateGameObject("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({100, 1, 100});

        GameObject* element = tw->CreateGameObject("Prompt");
        element->AddComponent<RectTransform>();
        element->AddComponent<CanvasGroup>();
        auto* follower = element->AddComponent<foundation::FollowWorld>();
        prompt = tw->CreateGameObject("InteractionManager")->AddComponent<InteractionManager>();
        prompt->followInteraction = follower;
        prompt->_title = caption = tw->CreateGameObject("Caption")->AddComponent<Text>();

        player = MakeCharacter("Player", true, {-10, 0, 0});
        bot = MakeCharacter("Bot", false, {-10, 0, 5});
        sign = tw->CreateGameObject("Sign")->AddComponent<Sign>();
        sign->transform()->SetPosition({0, 0, 0});
        auto* trigger = sign->gameObject()->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        // The box spans -1.5 to 1.5 on each axis around the sign, so x at 0.5 or -0.5 is inside
        // and -10 is well outside.
        trigger->SetSize({3, 3, 3});
        sign->title = {"Читать", "Read", "Oku"};
        // The player must be built before the sign, because its CharacterController is what the
        // sign is given here.
        sign->playerCollider = player->GetComponent<CharacterController>();
        tw->EndBuild();
        tw.Step(0.1f);
    }

    hub::Player* MakeCharacter(const char* name, bool real, Vector3 position) {
        GameObject* go = tw->CreateGameObject(name);
        go->tag = "Player";
        go->transform()->SetPosition(position);
        auto* capsule = go->AddComponent<CharacterController>();
        capsule->SetHeight(1.8f);
        capsule->SetRadius(0.4f);
        // Half of the 1.8 height, so the capsule's bottom sits at the character's own position.
        capsule->SetCenter({0, 0.9f, 0});
        auto* p = go->AddComponent<hub::Player>();
        p->thisRealPlayer = real;
        return p;
    }
    void Move(hub::Player* who, Vector3 to) {
        who->TeleportPlayer(to.x, to.y, to.z);
        tw.Step(0.1f);
    }
    // One frame runs with the button held so that the press can be seen, and one after the release
    // so that a later press counts as new.
    void PressUse() {
        tw->GetSystem<Input>().PressButton(InteractionManager::kUseButton);
        tw.Frames(1);
        tw->GetSystem<Input>().ReleaseButton(InteractionManager::kUseButton);
        tw.Frames(1);
    }

    testing_support::TestWorld tw;
    InteractionManager* prompt = nullptr;
    Text* caption = nullptr;
    hub::Player* player = nullptr;
    hub::Player* bot = nullptr;
    Sign* sign = nullptr;
};

}  // namespace

TEST_F(HubPromptTest, ABotInTheTriggerNeverTakesOrClearsThePlayersPrompt) {
    Move(bot, {0.5f, 0, 0});
    EXPECT_EQ(prompt->currentInteraction.Get(), nullptr);

    Move(player, {-0.5f, 0, 0});
    EXPECT_EQ(prompt->currentInteraction.Get(), sign);
    EXPECT_EQ(caption->text(), "Read");

    Move(bot, {-10, 0, 5});
    EXPECT_EQ(prompt->currentInteraction.Get(), sign);
    EXPECT_EQ(sign->exits, 0);

    PressUse();
    EXPECT_EQ(sign->actions, 1);
    tw.Step(0.3f);  // the re-check through the player's collider claims it again
    EXPECT_EQ(prompt->currentInteraction.Get(), sign);

    // The bot enters before the player leaves, so the trigger is still occupied when the prompt
    // has to clear.
    Move(bot, {0.5f, 0, 0});
    Move(player, {-10, 0, 0});
    EXPECT_EQ(prompt->currentInteraction.Get(), nullptr);
    EXPECT_EQ(caption->text(), "");
    EXPECT_EQ(sign->exits, 1);
}

TEST_F(HubPromptTest, ATeleportLeavesNoPromptBehind) {
    Move(player, {-0.5f, 0, 0});
    ASSERT_EQ(prompt->currentInteraction.Get(), sign);
    // The prompt goes with the teleport itself, before the physics has seen the player leave.
    player->TeleportPlayer(-10, 0, 0);
    EXPECT_EQ(prompt->currentInteraction.Get(), nullptr);
    EXPECT_EQ(caption->text(), "");
    // Twice the 0.3 s in which the other test sees the re-check claim the sign, so a late claim
    // would show up here.
    tw.Step(0.6f);
    EXPECT_EQ(prompt->currentInteraction.Get(), nullptr);
}

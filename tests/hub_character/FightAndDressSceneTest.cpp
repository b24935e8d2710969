// Build index 2's fighting ground: the fire patch burns whoever stands in it, and the bots'
// developer window walks the locomotion bot and hands the emotes to the nearest wanderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/DebugGui.h"
#include "foundation/save/YG2.h"
#include "hub_character/BuffObject.h"
#include "hub_character/Entity.h"
#include "hub_character/Health.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/bots/BotDebugWindow.h"
#include "hub_character/bots/NPC.h"
#include "hub_character/bots/NPCController.h"
#include "scenes/GameScenes.h"
#include "scenes/HubFightAndDress.h"
#include "tests/support/RecordingDebugGui.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// Runs on the real scene 2 instead of a hand-built stage, so positions come from the scene's own
// constants. The save system and the scene list are set up before OpenScene, and half a second
// passes before the player and the window are looked up.
class FightAndDressSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(2));
        tw.Step(0.5f);
        // Without a registry the player stays null, and the check below fails with a message
        // instead of a crash.
        player = hub::PlayersManager::instance.Get() ? hub::PlayersManager::instance.Get()->realPlayer.Get() : nullptr;
        ASSERT_NE(player, nullptr);
        window = tw->FindObjectOfType<hub::BotDebugWindow>();
        ASSERT_NE(window, nullptr);
    }

    hub::Entity& entity() { return *player->gameObject()->GetComponent<hub::Entity>(); }
    hub::Health& health() { return *player->gameObject()->GetComponent<hub::Health>(); }
    // The press and the release each get a frame of their own, so the game sees the key go down
    // and come up, and a second call counts as a new press.
    void Key(engine::KeyCode key) {
        tw->GetSystem<engine::Input>().PressKey(key);
        tw.Frames(1);
        tw->GetSystem<engine::Input>().ReleaseKey(key);
        tw.Frames(1);
    }
    // Draws the developer windows once with `button` pressed ("" for none).
    void Draw(const std::string& button = "") {
        // Dropping the earlier items makes Drawn speak of the latest pass alone. The press is
        // queued before drawing, since a button reports its click while it is being drawn.
        gui.Clear();
        if (!button.empty()) gui.Press(button);
        tw->GetSystem<engine::DebugGuiSystem>().Draw(gui);
    }
    bool Drawn(const std::string& button) const {
        return std::any_of(gui.items().begin(), gui.items().end(),
                           [&](const auto& i) { return i.kind == "button" && i.text == button; });
    }

    testing_support::TestWorld tw;
    testing_support::RecordingDebugGui gui;
    hub::Player* player = nullptr;
    hub::BotDebugWindow* window = nullptr;
};

TEST_F(FightAndDressSceneTest, ThePlayerBurnsInTheFirePatchAndTheFireIsOutAfterLeaving) {
    EXPECT_FALSE(entity().onFire);
    player->TeleportPlayer(scenes::kHubFirePatch);
    tw.Step(1.2f);
    // The two flags differ: onFire holds while the player stands in the patch, and isFire for as
    // long as the flames last. After leaving, the first goes off within 0.3 s while the second is
    // still on.
    EXPECT_TRUE(entity().onFire);
    EXPECT_TRUE(entity().isFire);
    EXPECT_LT(health().currentHealth, health().maxHealth) << "a fire tick lands at once";
    ASSERT_NE(health()._fireHealthObject.Get(), nullptr);
    EXPECT_TRUE(health()._fireHealthObject.Get()->isShow);

    // Just outside the patch's edge the lava lets go; the store burns on for about as long again.
    player->TeleportPlayer(scenes::kHubFirePatch + Vector3{scenes::kHubFirePatchSize * 0.5f + 1.0f, 0, 0});
    tw.Step(0.3f);
    EXPECT_FALSE(entity().onFire);
    EXPECT_TRUE(entity().isFire);
    tw.Step(3.0f);
    EXPECT_FALSE(entity().isFire);
    // The damage store is empty once the fire is out, so nothing is carried into the next burn.
    EXPECT_EQ(health().accumulatedFireDamage, 0);
}

TEST_F(FightAndDressSceneTest, TheWindowShowsOnF3AndSendsTheLocomotionBotAndStopsIt) {
    Draw();
    EXPECT_FALSE(Drawn("Bot to the player")) << "hidden at first";
    Key(engine::KeyCode::F3);
    Draw();
    ASSERT_TRUE(Drawn("Bot to the player"));

    hub::NPCController* bot = window->locomotionBot.Get();
    ASSERT_NE(bot, nullptr);
    const Vector3 start = bot->transform()->GetPosition();
    EXPECT_NEAR(glm::length(start - scenes::kHubLocomotionBot), 0, 0.5f);
    // 12 m along -z: a clear run on the flat ground.
    player->TeleportPlayer(scenes::kHubLocomotionBot + Vector3{0, 0, -12});
    // Gives the player time to settle after the teleport. The button's target is compared exactly
    // with this position, so the player must no longer be moving.
    tw.Step(0.5f);
    const Vector3 goal = player->transform()->GetPosition();
    Draw("Bot to the player");
    tw.Frames(1);
    EXPECT_EQ(bot->target, goal);
    tw.Step(2.0f);
    const float before = glm::length(start - goal);
    // The run starts about 12 m away and has to gain more than 5 m in 2 s, so a bot that merely
    // drifts or walks slowly fails.
    EXPECT_LT(glm::length(bot->transform()->GetPosition() - goal), before - 5) << "it runs there";

    Draw("Bot stop");
    tw.Frames(1);
    // The zero vector is the target of a stopped bot.
    EXPECT_EQ(bot->target, Vector3(0, 0, 0));
    const Vector3 stopped = bot->transform()->GetPosition();
    tw.Step(0.5f);
    // Some slowing down is allowed: less than 0.3 m in half a second.
    EXPECT_LT(glm::length(bot->transform()->GetPosition() - stopped), 0.3f);

    Draw("Bot home");
    tw.Frames(1);
    EXPECT_EQ(bot->target, window->botHome);
    EXPECT_EQ(window->botHome, scenes::kHubLocomotionBot);

    Key(engine::KeyCode::F3);
    Draw();
    EXPECT_FALSE(Drawn("Bot to the player"));
}

TEST_F(FightAndDressSceneTest, TheEmoteButtonsReachTheWandererNearestThePlayerOnly) {
    ASSERT_EQ(window->wanderers.size(), 4u);
    // Taken from the middle of the list, so code that picked the first or last wanderer would
    // fail.
    hub::NPC* chosen = window->wanderers[2].Get();
    ASSERT_NE(chosen, nullptr);
    // The wanderers walk on: the player steps up to the chosen one before each press.
    auto standBy = [&] {
        player->TeleportPlayer(chosen->transform()->GetPosition() + Vector3{0.5f, 0, 0});
        tw.Frames(1);
        // ASSERT leaves only this lambda, so after a failure here the test goes on with its next
        // line.
        ASSERT_EQ(window->NearestWanderer(), chosen);
    };
    // Opens the window directly; the F3 key has its own test.
    window->showGUI = true;
    auto othersUntouched = [&] {
        for (const auto& ref : window->wanderers) {
            if (ref.Get() == chosen) continue;
            // The cooldown is the sign that an emote arrived, so its absence shows that the press
            // passed the others by.
            EXPECT_FALSE(ref.Get()->isMethodCooldown) << ref.Get()->gameObject()->name;
        }
    };

    standBy();
    Draw("Fun");
    EXPECT_TRUE(chosen->isMethodCooldown);
    EXPECT_FALSE(chosen->isFollowingPlayer);
    othersUntouched();

    // Waits 0.2 s longer than the cooldown, so that the next emote does not fall within it.
    tw.Step(hub::NPC::kMethodCooldown + 0.2f);
    standBy();
    Draw("Friendly");
    EXPECT_TRUE(chosen->isFollowingPlayer);
    othersUntouched();

    tw.Step(hub::NPC::kMethodCooldown + 0.2f);
    standBy();
    Draw("Aggressive");
    EXPECT_TRUE(chosen->isAggressiveCooldown);
    // The aggressive emote also ends the following that the friendly one began.
    EXPECT_FALSE(chosen->isFollowingPlayer);
    othersUntouched();
}

}  // namespace

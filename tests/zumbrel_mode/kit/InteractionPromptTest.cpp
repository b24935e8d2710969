/*
 * Checks the prompt that appears when the player stands by something usable, and the use button
 * that acts on it. Two stands with overlapping triggers, the real player and a bot are placed in
 * one scene. Tests move the participants, let time pass, press the button, and read who holds the
 * prompt, its caption and what was acted on. One prompt is shared by the stands: entering or a
 * periodic re-check claims it, while leaving, using or destroying the holder frees it. Because of
 * the re-check, time must pass after a use before the same stand can be used again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/controls/OnScreenButton.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/Page.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "scenes/prefabs/ZumbrelHud.h"
#include "tests/zumbrel_mode/ZumbrelFixture.h"
#include "zumbrel_mode/kit/DialogEntity.h"
#include "zumbrel_mode/kit/FollowWorld_Zumbrel.h"
#include "zumbrel_mode/kit/InteractionManager_Zumbrel.h"
#include "zumbrel_mode/kit/Interaction_Zumbrel.h"

using namespace engine;
using zumbrel::InteractionManager_Zumbrel;
using zumbrel::Player_Zumbrel;

namespace {

// A stand that sells one thing, then offers to sell it back: its caption follows what it holds.
class Stand : public zumbrel::Interaction_Zumbrel {
public:
    // Keeps the player passed with each action, so a test can check both how often a stand acted
    // and for whom.
    std::vector<Player_Zumbrel*> actedFor;
    bool sold = false;

    // The title is chosen before the base method runs, so a claim made there uses the current
    // wording. Re-checks pass through here too, which is how a change of `sold` reaches the
    // caption.
    void PlayerEnterToTrigger() override {
        title = sold ? foundation::LanguageDirectory{"Продать", "Sell", "Sat"}
                     : foundation::LanguageDirectory{"Купить", "Buy", "Al"};
        Interaction_Zumbrel::PlayerEnterToTrigger();
    }
    // Flipping `sold` leaves the caption alone for now; the next PlayerEnterToTrigger() picks the
    // other title.
    void Action(Player_Zumbrel* player) override {
        Interaction_Zumbrel::Action(player);
        actedFor.push_back(player);
        sold = !sold;
    }
};

class InteractionPromptTest : public zumbrel_test::ZumbrelFixture {
protected:
    // The stage comes first because the HUD needs its input. The player list is filled before
    // InitializationAllPlayers() works on it, and the last step lets everything start before a
    // test moves anyone.
    void SetUp() override {
        BuildStage();
        hud = scenes::prefabs::BuildZumbrelHud(tw.world(), rig.input);
        bot = scenes::prefabs::BuildZumbrelBot(tw.world(), kOutside + Vector3{3, 0, 0});
        tw->BeginBuild();
        registry = tw->CreateGameObject("Players")->AddComponent<foundation::PlayersManager_Zumbrel>();
        standA = MakeStand("StandA", {0, 0, 10});
        standB = MakeStand("StandB", {2, 0, 10});
        tw->EndBuild();
        registry->allPlayers = {rig.player, bot};
        registry->InitializationAllPlayers();
        tw.Step(0.1f);
    }

    // The box is 3 wide and so reaches 1.5 to each side. StandA at x = 0 covers -1.5 to 1.5 and
    // StandB at x = 2 covers 0.5 to 3.5, which leaves an overlap from 0.5 to 1.5.
    Stand* MakeStand(const char* name, Vector3 position) {
        GameObject* go = tw->CreateGameObject(name);
        go->transform()->SetPosition(position);
        auto* trigger = go->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({3, 3, 3});
        return go->AddComponent<Stand>();
    }

    void MovePlayer(Vector3 position) {
        rig.player->TeleportPlayer(position);
        tw.Step(0.1f);
    }
    void MoveBot(Vector3 position) {
        bot->transform()->SetPosition(position);
        tw.Step(0.1f);
    }
    // Gives the press and the release a frame each, so that the next call is a new press.
    void PressUse() {
        input().PressButton(InteractionManager_Zumbrel::kUseButton);
        tw.Frames(1);
        input().ReleaseButton(InteractionManager_Zumbrel::kUseButton);
        tw.Frames(1);
    }
    zumbrel::Interaction_Zumbrel* Holder() const { return hud.prompt->currentInteraction.Get(); }
    bool UseShown() const { return hud.use->gameObject()->activeInHierarchy(); }
    const std::string& Caption() const { return hud.caption->text(); }

    const Vector3 kOutside{-8, 0, 0};
    const Vector3 kInsideA{-0.5f, 0, 10};     // inside A only
    const Vector3 kInsideBoth{1, 0, 10};      // where A and B overlap
    const Vector3 kInsideB{3.2f, 0, 10};      // inside B only

    scenes::prefabs::ZumbrelHud hud;
    Player_Zumbrel* bot = nullptr;
    foundation::PlayersManager_Zumbrel* registry = nullptr;
    Stand* standA = nullptr;
    Stand* standB = nullptr;
};

}  // namespace

TEST_F(InteractionPromptTest, ThePlayersPromptComesGoesAndActsWhileABotWalksInAndOut) {
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_FALSE(UseShown());

    MovePlayer(kInsideA);
    EXPECT_EQ(Holder(), standA);
    EXPECT_EQ(Caption(), "Buy");
    EXPECT_TRUE(UseShown());
    EXPECT_TRUE(tw.log().Contains("Player interact"));

    // A bot coming in and going out neither takes nor clears the player's prompt.
    MoveBot(kInsideA + Vector3{0.5f, 0, 0.5f});
    // The stand remembers whoever came in last, here the bot, while the prompt stays with the real
    // player. Once the bot leaves, the field goes back to the player who is still inside.
    EXPECT_EQ(standA->_playerInTrigger.Get(), bot);
    EXPECT_EQ(Holder(), standA);
    MoveBot(kOutside);
    EXPECT_EQ(Holder(), standA);
    EXPECT_EQ(standA->_playerInTrigger.Get(), rig.player);
    EXPECT_TRUE(UseShown());

    // The use button acts for the real player and releases the prompt; the re-check brings it
    // back within 0.25 s with the caption of the new situation.
    PressUse();
    ASSERT_EQ(standA->actedFor.size(), 1u);
    EXPECT_EQ(standA->actedFor[0], rig.player);
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_FALSE(UseShown());
    tw.Step(0.3f);
    EXPECT_EQ(Holder(), standA);
    EXPECT_EQ(Caption(), "Sell");
    EXPECT_TRUE(UseShown());

    // A bot in the trigger when the player leaves: the prompt still goes with the player.
    MoveBot(kInsideA + Vector3{0.5f, 0, 0.5f});
    // The bot entered last, so `_playerInTrigger` alone would not tell that the real player is the
    // one leaving.
    MovePlayer(kOutside);
    EXPECT_EQ(Holder(), nullptr);
    EXPECT_FALSE(UseShown());
    EXPECT_EQ(Caption(), "");
    // Long enough for further re-checks with the bot still inside; they must not claim the prompt
    // on its behalf.
    tw.Step(0.5f);
    EXPECT_EQ(Holder(), nullptr);

    // Nothing is shown any more, so the use button does nothing.
    PressUse();
    EXPECT_EQ(standA->actedFor.size(), 1u);
}

TEST_F(InteractionPromptTest, TheFirstClaimantHoldsThePromptAndItsCaption) {
    MovePlayer(kInsideA);
    MovePlayer(kInsideBoth);
    tw.Step(0.3f);  // B's re-checks run too
    EXPECT_EQ(Holder(), standA);
    EXPECT_EQ(Caption(), "Buy");
    // Changed directly, without a use, so only A's own re-check can bring the new caption.
    standA->sold = true;  // B would say "Buy"; the caption must keep naming what A does
    tw.Step(0.3f);
    EXPECT_EQ(Caption(), "Sell");
    // B claims outright while A holds the prompt. B's title is "Buy", so a caption that still
    // reads "Sell" shows the claim was turned away.
    standB->PlayerEnterToTrigger();
    EXPECT_EQ(Caption(), "Sell");

    // Leaving B clears the prompt; A, still around the player, claims it again.
    MovePlayer(kInsideA);
    tw.Step(0.3f);
    EXPECT_EQ(Holder(), standA);
    PressUse();
    EXPECT_EQ(standA->actedFor.size(), 1u);
    EXPECT_TRUE(standB->actedFor.empty());
}

TEST_F(InteractionPromptTest, AHolderDestroyedBesideThePlayerTakesThePromptWithIt) {
    MovePlayer(kInsideA);
    ASSERT_EQ(Holder(), standA);
    // Destroyed while the player stands still, so the prompt has to clear without the player
    // walking out.
    tw->Destroy(standA->gameObject());
    tw.Frames(2);
    EXPECT_FALSE(UseShown());
    EXPECT_EQ(Caption(), "");
    PressUse();
    // The press must end quietly: a hidden prompt does not even try to interact with an empty
    // holder.
    EXPECT_FALSE(tw.log().Contains(LogLevel::Warning, "Attempted to interact with null currentInteraction"));

    // Another object beside the player claims the free prompt at its next re-check.
    MovePlayer(kInsideB);
    EXPECT_EQ(Holder(), standB);
    EXPECT_TRUE(UseShown());
}

TEST_F(InteractionPromptTest, AnObjectTurnedOffAfterUseNoLongerClaimsThePrompt) {
    // Set before the first use. The half second afterwards spans two re-checks of 0.25 s, and
    // neither may bring the prompt back.
    standA->turnOffAfterUse = true;
    MovePlayer(kInsideA);
    PressUse();
    tw.Step(0.5f);
    EXPECT_EQ(Holder(), nullptr);
    PressUse();
    EXPECT_EQ(standA->actedFor.size(), 1u);
}

TEST_F(InteractionPromptTest, ThePromptFadesInFromTransparentAndItsElementGoesWhenHidden) {
    CanvasGroup* group = hud.prompt->followInteraction->Group();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    MovePlayer(kInsideA);
    EXPECT_GT(group->alpha, 0.0f);
    // The fade takes time, so after the move the alpha is merely above zero and is close to full
    // only after this wait.
    tw.Step(0.9f);
    EXPECT_GT(group->alpha, 0.9f);
    EXPECT_EQ(hud.prompt->followInteraction->lookAt.Get(), standA->transform());

    MovePlayer(kOutside);
    // Leaves time for the fade-out. The element itself must then be inactive, not just
    // transparent.
    tw.Step(2);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(hud.prompt->followInteraction->gameObject()->activeSelf());
}

TEST_F(InteractionPromptTest, WithoutTheRegistryTheUseButtonReportsAndReleases) {
    MovePlayer(kInsideA);
    // The prompt is already up when the registry goes. The press can no longer find the real
    // player, so it logs an error and skips the stand's action, but still frees the prompt.
    tw->Destroy(registry->gameObject());
    tw.Frames(1);
    PressUse();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "PlayersManager_Zumbrel.instance or realPlayer is null!"));
    EXPECT_TRUE(standA->actedFor.empty());
    EXPECT_EQ(Holder(), nullptr);
}

TEST_F(InteractionPromptTest, ADialogStandOpensItsPageThroughTheManagerItNames) {
    tw->BeginBuild();
    GameObject* shopPage = tw->CreateGameObject("ShopPage");
    shopPage->AddComponent<foundation::Page>()->pageName = "Shop";
    // The page starts inactive, and the manager must find it all the same: the count of one below
    // confirms that before any opening is tried.
    shopPage->SetActive(false);
    auto* creatureManager = tw->CreateGameObject("Pages")->AddComponent<foundation::PageManager_Zumbrel>();
    GameObject* board = tw->CreateGameObject("Board");
    board->transform()->SetPosition({0, 0, -10});
    auto* trigger = board->AddComponent<BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({3, 3, 3});
    auto* dialog = board->AddComponent<zumbrel::DialogEntity>();
    dialog->pageName = "Shop";
    tw->EndBuild();
    tw.Frames(1);
    ASSERT_EQ(creatureManager->pages.size(), 1u);

    // The hub-era manager is not in this scene: the old way opens nothing.
    dialog->oldSystem = true;
    MovePlayer({0, 0, -10});
    PressUse();
    EXPECT_FALSE(shopPage->activeSelf());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "The scene has no PageManager;"));

    dialog->oldSystem = false;
    // The press above released the prompt although no page opened. The re-check has to claim it
    // again, or the second press would do nothing.
    tw.Step(0.3f);
    PressUse();
    EXPECT_TRUE(shopPage->activeSelf());
}

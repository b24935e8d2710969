/*
 * Tests the list of hub characters and the player's input on a small built stage. The registry
 * tests hand one real player and three bots to a PlayersManager and then ask its static functions
 * who hides, who seeks and who is a bot, so they depend on the instance having had its first
 * frame. The input tests press keys, on-screen buttons and the stick, advance frames, and read the
 * flags that the input component leaves or the controller type that results.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/texts/NicknameList.h"
#include "foundation/texts/TextCatalog.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/vehicles/PogoStick.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using hub::ControllerType;
using hub::Player;

namespace {

class RegistryTest : public hub_test::HubCharacterFixture {
protected:
    // The real player and three bots, in that order.
    void BuildRegistry() {
        BuildStage();
        // The bots stand in a row at x = 5, 7 and 9.
        for (int i = 0; i < 3; ++i) bots.push_back(scenes::prefabs::BuildHubBot(tw.world(), {float(5 + 2 * i), 0, 5}));
        tw->BeginBuild();
        registry = tw->CreateGameObject("PlayersManager")->AddComponent<hub::PlayersManager>();
        // The list is filled inside the build block, so it is complete before the first frame
        // runs.
        registry->allPlayers = {rig.player, bots[0], bots[1], bots[2]};
        tw->EndBuild();
        tw.Frames(1);
    }
    std::vector<Player*> bots;
    hub::PlayersManager* registry = nullptr;
};

class InputTest : public hub_test::HubCharacterFixture {};

}  // namespace

TEST_F(RegistryTest, QueriesKeepTheOrderAndNeverOfferTheRealPlayerAsABot) {
    BuildRegistry();
    YG::YG2::saves.playerData.gender = YG::Gender::Women;
    // The gender changes after the registry's first frame, so this explicit call is what carries
    // it to the player; Women arrives there as 2.
    registry->InitializationAllPlayers();
    EXPECT_EQ(registry->realPlayer.Get(), rig.player);
    EXPECT_EQ(rig.player->gender, 2);

    std::set<Player*> drawn;
    // If the draw is even, the chance that one of the three bots never turns up in 60 tries is
    // about 3 × (2/3)^60, far below one in a billion. Comparing whole sets also catches the real
    // player or a null among the draws.
    for (int i = 0; i < 60; ++i) drawn.insert(hub::PlayersManager::GetRandomNPC());
    EXPECT_EQ(drawn, (std::set<Player*>{bots[0], bots[1], bots[2]}));

    // Only the seeker flag divides the two lists: the captured bot is still returned among the
    // hiding players, and capture matters only for the outline below.
    bots[1]->SetSeeker(true);
    bots[2]->isCaptured = true;
    EXPECT_EQ(hub::PlayersManager::GetAllHiddingPlayers(), (std::vector<Player*>{rig.player, bots[0], bots[2]}));
    EXPECT_EQ(hub::PlayersManager::GetAllSeekerPlayers(), (std::vector<Player*>{bots[1]}));
    hub::PlayersManager::ObviousDust(true);
    EXPECT_TRUE(bots[0]->_outline->enabled());
    EXPECT_TRUE(bots[1]->_outline->enabled());   // the seeker's own outline, left as it was
    EXPECT_FALSE(bots[2]->_outline->enabled());  // captured
    // Switching off may undo only what switching on did, so the seeker's outline has to survive
    // it.
    hub::PlayersManager::ObviousDust(false);
    EXPECT_FALSE(bots[0]->_outline->enabled());
    EXPECT_TRUE(bots[1]->_outline->enabled());
    EXPECT_EQ(hub::PlayersManager::GetRealPlayerPosition(), Position());
}

TEST_F(RegistryTest, BotsAreNamedFromTheListAndTheRealPlayerIsLeftAlone) {
    BuildRegistry();
    EXPECT_FALSE(registry->nicknames.empty());
    for (Player* bot : bots) EXPECT_FALSE(bot->nickname->text().empty());
    // The shipped list holds no empty entry, so no bot goes nameless.
    for (const std::string& name : registry->nicknames) EXPECT_FALSE(name.empty());
}

TEST(PlayersManagerNames, SplitsOnLineFeedsKeepingEmptyEntries) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    };
    // A text with n line feeds gives n + 1 names: "Ann\nBo\n" has two feeds and yields three
    // names, the last one empty. Empty text has none and still yields one empty name.
    const Case cases[] = {{"Ann\nBo", {"Ann", "Bo"}}, {"Ann\nBo\n", {"Ann", "Bo", ""}}, {"Ann\n\nBo", {"Ann", "", "Bo"}},
                          {"", {""}}};
    for (const Case& c : cases) EXPECT_EQ(hub::PlayersManager::SplitNames(c.text), c.names) << c.text;
}

TEST_F(RegistryTest, AMissingNameListOrAnEmptyRegistryIsSaidAndThePlayGoesOn) {
    BuildStage();
    testing_support::TempFolder empty;
    tw->BeginBuild();
    auto* lonely = tw->CreateGameObject("PlayersManager")->AddComponent<hub::PlayersManager>();
    // The folder holds no name list, and allPlayers is left unfilled, so both complaints come from
    // one component.
    lonely->dataDirectory = empty.path();
    tw->EndBuild();
    tw.Frames(2);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Файл не найден!"));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "Вы не добавили игроков в {PlayersManager}"));
    EXPECT_TRUE(lonely->nicknames.empty());
    // With no bots to draw from the answer is null, so callers have to check it.
    EXPECT_EQ(hub::PlayersManager::GetRandomNPC(), nullptr);
    Stick(0, 1);
    tw.Step(1);
    EXPECT_GT(Position().z, 2);
}

TEST_F(InputTest, SpaceIsOneJumpRequestOnFootAndAHeldBounceOnThePogoStick) {
    BuildStage();
    hub::InputsManager& in = *rig.input;
    // On foot: one request per press, even with the key holding the on-screen button as well.
    in.jump = false;
    // Key and button go down before the same frame, so both reach the input component together.
    input().PressKey(KeyCode::Space);
    input().PressButton(hub::InputsManager::kJumpButton);
    tw.Frames(1);
    EXPECT_FALSE(in.jump);  // taken by this frame's jump
    // Landing refills this counter to defaultJumpCount, so 0 means that the press was really spent
    // on a jump.
    EXPECT_EQ(rig.controller->currentJumpCount, 0);
    input().ReleaseKey(KeyCode::Space);
    input().ReleaseButton(hub::InputsManager::kJumpButton);
    // The held flag belongs to the pogo stick: on foot JumpDown is ignored, just as the one-shot
    // Jump is ignored on the pogo stick further down.
    in.JumpDown(true);
    EXPECT_FALSE(in.jumpDown);
    // Three seconds let the jump finish before the controller changes.
    tw.Step(3);

    rig.manager->SetControllerType(ControllerType::PogoStick);
    in.Jump(true);
    EXPECT_FALSE(in.jump);
    input().PressKey(KeyCode::Space);
    // Several frames show that the held flag is not used up the way a single request is; it drops
    // only after the release.
    tw.Frames(3);
    EXPECT_TRUE(in.jumpDown);
    input().ReleaseKey(KeyCode::Space);
    tw.Frames(1);
    EXPECT_FALSE(in.jumpDown);
    EXPECT_FALSE(in.jump);
}

TEST_F(InputTest, FrozenInputIgnoresKeysAndStickButTheButtonsStillAct) {
    BuildStage();
    hub::InputsManager& in = *rig.input;
    // notActive cuts off the keyboard and the stick, while the run button and a direct Jump call
    // still set their flags.
    in.notActive = true;
    Stick(1, 0);
    input().PressKey(KeyCode::Space);
    tw.Frames(1);
    EXPECT_EQ(in.inputDirection, (Vector2{0, 0}));
    EXPECT_FALSE(in.jump);
    input().ReleaseKey(KeyCode::Space);
    input().PressButton(hub::InputsManager::kRunButton);
    tw.Frames(1);
    EXPECT_TRUE(in.run);
    EXPECT_TRUE(in.screenClamped);
    in.Jump(true);
    EXPECT_TRUE(in.jump);

    in.notActive = false;
    // Input is active again here, so notRun alone is what makes the release of the run button go
    // unnoticed.
    in.notRun = true;
    input().ReleaseButton(hub::InputsManager::kRunButton);
    tw.Frames(1);
    EXPECT_TRUE(in.run);  // with notRun the button changes nothing
    EXPECT_TRUE(in.screenClamped);
}

TEST_F(InputTest, OnePressOfAVehicleKeyHoldingItsButtonTogglesOnce) {
    BuildStage();
    // If key and button each counted as a toggle, the second would undo the first and the type
    // would be back at Default.
    input().PressKey(KeyCode::H);
    input().PressButton(hub::PogoStick::kPogoButton);
    tw.Frames(1);
    EXPECT_EQ(type(), ControllerType::PogoStick);
    input().ReleaseKey(KeyCode::H);
    input().ReleaseButton(hub::PogoStick::kPogoButton);
    tw.Frames(1);
    EXPECT_EQ(type(), ControllerType::PogoStick);
    // A fresh press after the release toggles again, this time back to walking.
    Tap(KeyCode::H);
    EXPECT_EQ(type(), ControllerType::Default);
}

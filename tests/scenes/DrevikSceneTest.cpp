/*
 * Plays the tower scenes, and the creature mode that shares their pets, as the game registers and
 * loads them. Each test first opens a scene over a save with a chosen list of pets, which also
 * finds the real player. It then holds input axes or calls a gate's action, steps the world, and
 * reads the outcome from the player, the scene's singletons and the static save record. As that
 * record outlives a single test, the pet list is written anew at each opening.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "foundation/creature_kit/PresentsView_Drevik.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/participant/ClimbSteps.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/participant/PlayerController_Zumbrel.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "minigames/drevik/Drevik_GoToLevel.h"
#include "minigames/drevik/Drevik_NPC.h"
#include "minigames/drevik/PetCase.h"
#include "minigames/drevik/PetCaseManager.h"
#include "minigames/drevik/PresentsManager_Drevik.h"
#include "minigames/drevik/WingsShop.h"
#include "minigames/pets/PetsInventory.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// Open has to run first in a test: `real` is null until then, and Position and State dereference
// it unchecked.
class DrevikSceneTest : public ::testing::Test {
protected:
    // The order matters: the pets go into the record after StartUp and are saved before OpenScene,
    // so that the load finds them. An empty list is assigned too, which clears pets left by an
    // earlier test.
    void Open(scenes::SceneIndex index, std::vector<YG::PetInSave> pets = {}) {
        YG::YG2::StartUp(tw.world());
        YG::YG2::saves.playerData.petsStorage.pets = std::move(pets);
        YG::YG2::SaveProgress();  // on the device, where the scene's loader reads it
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(scenes::ToInt(index)));
        tw.Step(0.5f);
        auto* players = foundation::PlayersManager_Zumbrel::instance.Get();
        ASSERT_NE(players, nullptr);
        real = players->realPlayer.Get();
        ASSERT_NE(real, nullptr);
    }
    Vector3 Position() const { return real->transform()->GetPosition(); }
    zumbrel::PlayerState_Zumbrel& State() { return *real->GetComponent<zumbrel::PlayerState_Zumbrel>(); }
    Input& input() { return tw->GetSystem<Input>(); }

    testing_support::TestWorld tw;
    zumbrel::Player_Zumbrel* real = nullptr;
};

}  // namespace

// Exact counts pin the scene's fixed layout, while the lower bounds on pets, characters and wings
// leave room for more content.
TEST_F(DrevikSceneTest, TheTowerHoldsEveryPieceOfTheMode) {
    Open(scenes::SceneIndex::Drevik);
    EXPECT_TRUE(minigames::PetsInventory::instance);
    EXPECT_GE(minigames::PetsInventory::instance->allPets.size(), 12u);
    EXPECT_TRUE(minigames::PetCaseManager::instance);
    EXPECT_EQ(tw->FindObjectsOfType<minigames::PetCase>().size(), 2u);
    EXPECT_GE(tw->FindObjectsOfType<minigames::Drevik_NPC>().size(), 1u);
    EXPECT_EQ(tw->FindObjectsOfType<minigames::Drevik_GoToLevel>().size(), 2u);
    EXPECT_EQ(real->petsPoints.size(), 10u);
    auto* presents = minigames::PresentsManager_Drevik::instance.Get();
    ASSERT_TRUE(presents);
    ASSERT_EQ(presents->GetPresentsCount(), 3);
    EXPECT_TRUE(presents->allPresents[0]->isUnlock);
    EXPECT_FALSE(presents->allPresents[1]->isUnlock);
    // The search includes inactive objects, so the shop is found even while it is hidden.
    auto* shop = tw->FindObjectOfType<minigames::WingsShop>(true);
    ASSERT_TRUE(shop);
    EXPECT_GE(shop->allWings.size(), 4u);
    // Checked last, so it covers errors logged during the opening and by the lookups above.
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0);
}

// One continuous run in which each stage starts where the last left the player: the climb, the
// win, the fall, the landing, then the walk to the case. A change to an early stage moves the
// start of the later ones.
TEST_F(DrevikSceneTest, HoldingForwardClimbsToTheFinishWhichPaysAWinAndTheLandingBanksTheCoins) {
    Open(scenes::SceneIndex::Drevik);
    input().SetAxis(axes::Vertical, 1);
    float top = 0;
    // Single frames let the loop stop on the very frame the win is booked and catch the highest
    // point. The limit is 900 frames, after which the balance is still 0 and the next check fails.
    for (int i = 0; i < 60 * 15 && YG::YG2::saves.playerData.winDrevikBalance == 0; ++i) {
        tw.Frames(1);
        top = std::max(top, Position().y);
    }
    EXPECT_EQ(YG::YG2::saves.playerData.winDrevikBalance, 1);
    EXPECT_GT(top, 25.0f);
    input().SetAxis(axes::Vertical, 0);
    // Waits at most 300 frames for the landing; the two frames after it give the coins time to be
    // banked.
    for (int i = 0; i < 60 * 5 && !State().isGrounded; ++i) tw.Frames(1);
    tw.Frames(2);
    EXPECT_TRUE(State().isGrounded);
    EXPECT_GT(YG::YG2::saves.playerData.drevikBalance, 20);
    // Being grounded could also mean standing on a ledge of the tower, so the height shows that
    // the player is back at the bottom.
    EXPECT_LT(Position().y, 1.0f);

    // Then left into the cheaper case, whose egg opens by itself.
    input().SetAxis(axes::Horizontal, -1);
    tw.Step(2.5f);
    input().SetAxis(axes::Horizontal, 0);
    EXPECT_TRUE(minigames::PetCaseManager::instance->isOpening) << Position().x << " " << Position().z;
    // The opening is still under way at the check above, and the pet is looked for in the save
    // only after it has had time to end.
    tw.Step(12);
    ASSERT_EQ(YG::YG2::saves.playerData.petsStorage.pets.size(), 1u);
    EXPECT_TRUE(YG::YG2::saves.playerData.petsStorage.pets[0].isEquiped);
}

// Two pets are saved but only number 12 is equipped; number 3 keeps the default, so exactly one
// point may be taken.
TEST_F(DrevikSceneTest, TheSavedEquippedPetsFollowFromTheStart) {
    Open(scenes::SceneIndex::Drevik, {{.petId = 12, .isEquiped = true}, {.petId = 3}});
    int followers = 0;
    for (const auto& p : real->petsPoints) followers += p->IsFree() ? 0 : 1;
    EXPECT_EQ(followers, 1);
    EXPECT_GT(real->multiplier, 0.0f);
}

TEST_F(DrevikSceneTest, TheTallTowerOpensAndLeadsBack) {
    Open(scenes::SceneIndex::DrevikTall);
    auto levels = tw->FindObjectsOfType<minigames::Drevik_GoToLevel>();
    ASSERT_EQ(levels.size(), 2u);
    // The tall tower has two gates, so the one leading back is picked by its target scene and
    // triggered directly, without walking to it.
    for (auto* level : levels)
        if (level->sceneIndex == scenes::ToInt(scenes::SceneIndex::Drevik)) level->Action();
    // The scene is read after two frames, which gives the requested change time to happen.
    tw.Frames(2);
    EXPECT_EQ(tw->activeSceneIndex(), scenes::ToInt(scenes::SceneIndex::Drevik));
}

TEST_F(DrevikSceneTest, TheCreatureModeRestoresTheEquippedPetsToo) {
    Open(scenes::SceneIndex::Zumbrel, {{.petId = 9, .isEquiped = true}, {.petId = 1, .isEquiped = true}});
    int followers = 0;
    for (const auto& p : real->petsPoints) followers += p->IsFree() ? 0 : 1;
    EXPECT_EQ(followers, 2);
    // The bonuses of equipped pets add up rather than multiply: 2 and 3 would give 5, not 6.
    EXPECT_FLOAT_EQ(real->multiplier, minigames::PetsInventory::GetPetById(9)->multiplier +
                                          minigames::PetsInventory::GetPetById(1)->multiplier);
    EXPECT_FALSE(tw.log().Contains("_currentEquipPetsAmount is null!"));
}

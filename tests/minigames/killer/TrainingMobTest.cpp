// The hub's training mob (build index 2): its spawn point puts one mob into the hub, and the first
// break gives the super skin through the hub's clothes and ends the training guide's first step;
// once that step is done a later break gives nothing more.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/save/YG2.h"
#include "hub_character/Health.h"
#include "hub_character/Player.h"
#include "hub_character/PlayersManager.h"
#include "hub_character/clothes/ClothManager.h"
#include "minigames/killer/Enemy.h"
#include "minigames/killer/SpawnPoint.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

namespace {

class TrainingMobTest : public ::testing::Test {
protected:
    void Open(bool stepDone) {
        YG::YG2::StartUp(tw.world());
        YG::YG2::saves.playerData.boxDestroy = stepDone;
        YG::YG2::SaveProgress();
        scenes::RegisterGameScenes(tw.world());
        ASSERT_TRUE(tw->OpenScene(scenes::ToInt(scenes::SceneIndex::Hub)));
        tw.Step(0.5f);
        ASSERT_EQ(tw->FindObjectsOfType<minigames::SpawnPoint>().size(), 1u);
        const auto mobs = tw->FindObjectsOfType<minigames::Enemy>();
        ASSERT_EQ(mobs.size(), 1u);
        mob = mobs[0];
        real = hub::PlayersManager::instance ? hub::PlayersManager::instance->realPlayer.Get() : nullptr;
        ASSERT_TRUE(real);
        clothes = tw->FindObjectOfType<hub::ClothManager>();
        ASSERT_TRUE(clothes);
    }
    void Break() {
        auto* health = mob->GetComponent<hub::Health>();
        ASSERT_TRUE(health);
        health->HurtDamage(health->currentHealth + 1, real);
        tw.Frames(2);
    }

    testing_support::TestWorld tw;
    minigames::Enemy* mob = nullptr;
    hub::Player* real = nullptr;
    hub::ClothManager* clothes = nullptr;
};

}  // namespace

TEST_F(TrainingMobTest, TheFirstBreakGivesTheSuperSkinAndEndsTheFirstTrainingStep) {
    Open(false);
    EXPECT_TRUE(mob->giveSuperSkin);
    ASSERT_FALSE(clothes->HasCloth(minigames::Enemy::kSuperSkinCloth));
    const int kills = real->killedMobs;
    Break();
    EXPECT_TRUE(clothes->HasCloth(minigames::Enemy::kSuperSkinCloth));
    EXPECT_TRUE(YG::YG2::saves.playerData.boxDestroy);
    EXPECT_EQ(real->killedMobs, kills + 1);
    EXPECT_TRUE(tw->FindObjectsOfType<minigames::Enemy>().empty());
}

TEST_F(TrainingMobTest, OnceTheStepIsDoneABreakGivesNoSkin) {
    Open(true);
    Break();
    EXPECT_FALSE(clothes->HasCloth(minigames::Enemy::kSuperSkinCloth));
    EXPECT_TRUE(tw->FindObjectsOfType<minigames::Enemy>().empty());
}

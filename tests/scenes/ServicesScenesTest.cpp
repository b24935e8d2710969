// The services' pieces stand where the scenes promise them: the Zumbrel mode's laser stands at
// every rival base (never the player's) and its ad break, and the hub's presents and playtime
// rewards with the first present open.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/World.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "services/ads/AdvManager_Zumbrel.h"
#include "services/rewards/PresentsManager_default.h"
#include "services/rewards/RewardInteraction.h"
#include "services/rewards/TimeReward.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "tests/support/TestWorld.h"

namespace {

// Matches the laser stands to the bases by count and by identity, then reads the ad break's
// interval from its field instead of waiting it out.
TEST(ServicesScenesTest, EveryRivalBaseHasALaserStandAndTheModeBreaksEvery420s) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    scenes::RegisterGameScenes(tw.world());
    ASSERT_TRUE(tw->OpenScene(15));
    tw.Step(0.5f);
    const auto stands = tw->FindObjectsOfType<services::RewardInteraction>();
    // One base belongs to the player and is taken off the count: four bases mean three rivals, and
    // so three stands.
    const size_t rivals = tw->FindObjectsOfType<zumbrel::Base_Zumbrel>().size() - 1;
    EXPECT_GE(rivals, 1u);
    EXPECT_EQ(stands.size(), rivals);
    // A set drops duplicates, so its size tells whether two stands share a base. Three stands on
    // two bases would give 2 instead of 3 and fail, although the stand count is right.
    std::set<services::IBase_Zumbrel*> bases;
    for (services::RewardInteraction* stand : stands) {
        EXPECT_EQ(stand->rewardId, "open_laserWall");
        EXPECT_TRUE(stand->canInteraction) << "a rival base";
        bases.insert(stand->base_zumbrel.Get());
    }
    EXPECT_EQ(bases.size(), rivals);
    EXPECT_EQ(bases.count(services::FindRealPlayerMainBase(tw.world())), 0u);
    auto* adBreak = tw->FindObjectOfType<services::AdvManager_Zumbrel>();
    ASSERT_TRUE(adBreak);
    EXPECT_EQ(adBreak->timerBeforeAdvertising, 420);
}

// Checks the presents in list order, since their ids carry their index, and the playtime rewards
// as a sorted list of unlock times.
TEST(ServicesScenesTest, TheHubOffersFourPresentsFromTheFirstAndSixPlaytimeRewards) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    scenes::RegisterGameScenes(tw.world());
    ASSERT_TRUE(tw->OpenScene(2));
    tw.Step(0.5f);
    auto* presents = services::PresentsManager_default::instance.Get();
    ASSERT_TRUE(presents);
    ASSERT_EQ(presents->allPresents.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(presents->allPresents[i]);
        EXPECT_EQ(presents->allPresents[i]->rewardId, "freeDefault_" + std::to_string(i));
        // Just index 0 starts unlocked; freeDefault_1 to freeDefault_3 must still be closed.
        EXPECT_EQ(presents->allPresents[i]->isUnlock, i == 0);
    }
    std::vector<int> unlocks;
    for (services::TimeReward* reward : tw->FindObjectsOfType<services::TimeReward>()) unlocks.push_back(reward->unlockTime);
    // Sorting makes the comparison independent of the order in which the world returns the
    // rewards. Duplicates stay in the list, so a seventh reward or a repeated time fails too.
    std::sort(unlocks.begin(), unlocks.end());
    EXPECT_EQ(unlocks, (std::vector<int>{60, 180, 300, 600, 900, 1200}));
}

}  // namespace

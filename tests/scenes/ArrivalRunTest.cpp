// `--scene N` starts a run as a player arriving in scene N: the boot scene's lasting services run
// beside it from the first frame, and the boot scene's hand-over to the start scene never pulls the
// run away. `--bare-scene N` builds the scene alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempFolder;

TEST(ArrivalRunTest, ASceneStartsWithTheBootServicesAndStaysTheScene) {
    TempFolder dir;
    const auto run = RunProgram("--headless --scene 15 --seconds 3 --seed 1 --data-dir \"" + dir.path().string() + "\"",
                                dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Headless run of scene 15 (Zumbrel)"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("[AdMob] Initialized"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("[AdMob] The boot scene was already left"), std::string::npos) << run.log;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "analytics.jsonl")) << "no analytics in the run";
}

TEST(ArrivalRunTest, ABareSceneHasNoneOfTheBootServices) {
    TempFolder dir;
    const auto run = RunProgram(
        "--headless --bare-scene 15 --seconds 2 --seed 1 --data-dir \"" + dir.path().string() + "\"", dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Headless run of scene 15 (Zumbrel)"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("[AdMob]"), std::string::npos) << run.log;
    EXPECT_EQ(RunProgram("--headless --scene 15 --bare-scene 15", dir.path()).exitCode, 2);
}

}  // namespace

namespace {

// A scripted run of the mode with the boot services running earns a rewarded ad end to end: the
// lock extension is asked for, the ad plays, the reward reaches the real player's base and the
// analytics log has its event.
TEST(ArrivalRunTest, AScriptedRunEarnsTheBaseLockExtensionForARewardedAd) {
    TempFolder dir;
    const std::filesystem::path script =
        std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "services" / "e2e" / "lock_ad.input";
    const auto run = RunProgram("--headless --scene 15 --seconds 14 --seed 3 --input \"" + script.string() +
                                    "\" --data-dir \"" + dir.path().string() + "\"",
                                dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("Награда получена: lock_base_3_minutes"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Lock Base: 180"), std::string::npos) << run.log;
    const std::string analytics = testing_support::ReadFileBytes(dir.path() / "analytics.jsonl");
    EXPECT_NE(analytics.find("Reward_Laser_Wall_180_sec"), std::string::npos) << analytics;
}

}  // namespace

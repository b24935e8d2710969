/*
 * Opens the scene at each build index, runs it for three seconds, and requires an error-free log
 * and an object tagged MainCamera.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "foundation/kit/SceneIndex.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"

class SceneSmokeTest : public ::testing::TestWithParam<int> {};

TEST_P(SceneSmokeTest, LoadsAndRunsWithoutErrors) {
    testing_support::TestWorld tw;
    scenes::RegisterGameScenes(tw.world());
    ASSERT_TRUE(tw->OpenScene(GetParam()));
    EXPECT_EQ(tw->activeSceneIndex(), GetParam());
    tw.Step(3.0f);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0) << tw.log().Dump();
    EXPECT_NE(tw->FindWithTag("MainCamera"), nullptr);
}

// Range leaves out its upper end, so the last index is kSceneCount - 1. The number in front keeps
// test names distinct even if two scenes shared a name.
INSTANTIATE_TEST_SUITE_P(EveryBuildIndex, SceneSmokeTest, ::testing::Range(0, scenes::kSceneCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::to_string(info.param) + "_" + scenes::SceneName(info.param);
                         });

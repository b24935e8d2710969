// A course scene played in-process on real physics: the player walks (or rides) over the start pad,
// the checkpoints and into the finish arch of a small straight course built by the game's own
// course builder; the timer, the progress text, the respawn point, the reward panel and the level
// flags follow the triggers as Bullet reports them. The third level of a vehicle dresses the
// player in the vehicle's outfit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/kit/MessageView.h"
#include "foundation/save/YG2.h"
#include "hub_character/InputsManager.h"
#include "hub_character/Player.h"
#include "hub_world/courses/Checkpoint.h"
#include "hub_world/courses/CheckpointManager.h"
#include "hub_world/courses/CourseLayout.h"
#include "hub_world/courses/Flag.h"
#include "scenes/CourseScene.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vector3;

// A straight course along +z: the spawn at the origin, the start pad at `startZ`, checkpoints at
// 20 and 30 m, the finish at 38 m.
std::string StraightCourse(const char* vehicle, int level, float startZ) {
    return std::string(R"({"scene": 12, "vehicle": ")") + vehicle + R"(", "level": )" + std::to_string(level) +
           R"(, "rewardCoin": 100, "rewardDiamond": 2, "pieces": [
        {"kind": "spawn", "at": [0, -0.5, 0], "size": [6, 1, 8]},
        {"kind": "floor", "at": [0, -0.5, 34], "size": [6, 1, 60]},
        {"kind": "start", "at": [0, 0, )" + std::to_string(startZ) + R"(], "size": [6, 3, 2]},
        {"kind": "checkpoint", "id": 0, "at": [0, 0, 20], "size": [6, 3, 1.5]},
        {"kind": "checkpoint", "id": 1, "at": [0, 0, 30], "size": [6, 3, 1.5]},
        {"kind": "finish", "at": [0, 0, 38], "size": [6, 4, 2]}
    ]})";
}

class CourseSceneTest : public ::testing::Test {
protected:
    void SetUp() override { YG::YG2::StartUp(tw.world()); }

    void Build(const std::string& text, float settle = 1.0f) {
        std::vector<std::string> errors;
        std::optional<hub::CourseLayout> layout = hub::ParseCourseLayout(text, "straight.json", errors);
        ASSERT_TRUE(layout.has_value());
        ASSERT_TRUE(errors.empty()) << errors.front();
        tw->BeginBuild();  // as a scene load builds it: everything wakes once it all stands
        scenes::BuildCourseScene(tw.world(), *layout);
        tw->EndBuild();
        tw.Step(settle);  // the player lands from the hop of its first vehicle
        manager = hub::CheckpointManager::instance.Get();
        ASSERT_NE(manager, nullptr);
        for (hub::Player* p : tw->FindObjectsOfType<hub::Player>())
            if (p->thisRealPlayer) player = p;
        ASSERT_NE(player, nullptr);
    }

    float Z() const { return player->transform()->GetPosition().z; }
    std::string Progress() const { return manager->_progressionView.Get()->text(); }
    // Holds forward until `done` holds, at most `seconds`; whether it did.
    bool Forward(const std::function<bool()>& done, float seconds = 20) {
        tw->GetSystem<engine::Input>().SetAxis(engine::axes::Vertical, 1);
        for (float t = 0; t < seconds; t += 0.05f) {
            if (done()) return true;
            tw.Step(0.05f);
        }
        return done();
    }

    testing_support::TestWorld tw;
    hub::CheckpointManager* manager = nullptr;
    hub::Player* player = nullptr;
};

TEST_F(CourseSceneTest, AWalkOverTheStartPadCheckpointsAndFinishRunsTheWholeCourse) {
    Build(StraightCourse("umbrella", 0, 9));
    EXPECT_EQ(Progress(), "Progress 0%");
    EXPECT_FALSE(manager->running());
    EXPECT_EQ(tw->Find("RewardPanel"), nullptr);  // closed until the finish

    ASSERT_TRUE(Forward([&] { return manager->running(); })) << "the start pad was never entered, z = " << Z();
    EXPECT_LT(Z(), 11);  // on the pad, not only later
    ASSERT_TRUE(Forward([&] { return Z() > 21; }));
    EXPECT_EQ(Progress(), "Progress 50%");
    EXPECT_EQ(manager->_slider.Get()->value(), 1);
    hub::Checkpoint* first = manager->checkpoints[0].Get();
    EXPECT_TRUE(first->isComplete);
    EXPECT_TRUE(first->flag.Get()->complete);
    ASSERT_NE(player->checkpoint.Get(), nullptr);
    EXPECT_EQ(player->checkpoint.Get(), first->transform());
    EXPECT_FALSE(manager->checkpoints[1].Get()->isComplete);

    ASSERT_TRUE(Forward([&] { return Z() > 31; }));
    EXPECT_EQ(Progress(), "Progress 100%");
    EXPECT_EQ(player->checkpoint.Get(), manager->checkpoints[1].Get()->transform());

    ASSERT_TRUE(Forward([&] { return manager->finished(); })) << "the finish was never entered, z = " << Z();
    EXPECT_GT(manager->timer, 2);
    const auto& data = YG::YG2::saves.playerData;
    EXPECT_EQ(data.umbrellaLvls, (std::array<bool, 3>{true, false, false}));
    EXPECT_NEAR(data.bestUmbrella, manager->timer, 1e-4f);
    ASSERT_NE(tw->Find("RewardPanel"), nullptr);
    EXPECT_TRUE(manager->_inputsManager.Get()->notActive);
    EXPECT_FALSE(manager->_timerView.Get()->gameObject()->activeSelf());
}

// Each vehicle's third level, with the other two passed, gives the vehicle's outfit and dresses
// the player in it: the course's own clothes do it, and the record keeps it.
TEST_F(CourseSceneTest, TheThirdLevelPassedDressesThePlayerInTheVehiclesOutfit) {
    Build(StraightCourse("umbrella", 2, 9));
    YG::YG2::saves.playerData.umbrellaLvls = {true, true, false};
    ASSERT_TRUE(Forward([&] { return manager->finished(); }));
    const auto& data = YG::YG2::saves.playerData;
    EXPECT_EQ(data.umbrellaLvls, (std::array<bool, 3>{true, true, true}));
    const auto& owned = data.playerCloth.buyCloths;
    EXPECT_NE(std::find(owned.begin(), owned.end(), 7), owned.end());
    EXPECT_EQ(data.playerCloth.cloth, 7);
}

// A rider pedalling off at once is still in the hop every vehicle switch gives, metres over the
// ground, when it crosses a pad close ahead: the pad still starts the run.
TEST_F(CourseSceneTest, ARiderCrossingTheStartPadInItsFirstHopStartsTheRun) {
    Build(StraightCourse("bicycle", 0, 6), 0);
    float heightOverPad = 0;
    ASSERT_TRUE(Forward([&] {
        if (std::abs(Z() - 6) < 1) heightOverPad = std::max(heightOverPad, player->transform()->GetPosition().y);
        return Z() > 8;
    }));
    EXPECT_GT(heightOverPad, 3);  // over the pad, as a player who rides off at once
    EXPECT_TRUE(manager->running());
}

}  // namespace

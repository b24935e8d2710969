// The course core: how times and progress read, which time stays the best, checkpoints in and out
// of order (and bots among them), the run timer and the finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/platform/Json.h"
#include "engine/platform/PreferencesStore.h"
#include "foundation/kit/MessageView.h"
#include "foundation/save/SaveJsonReader.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "hub_character/InputsManager.h"
#include "hub_character/Player.h"
#include "hub_world/cards/CardList.h"
#include "hub_world/cards/CollectionsManager.h"
#include "hub_world/courses/Checkpoint.h"
#include "hub_world/courses/CheckpointManager.h"
#include "hub_world/courses/CourseTime.h"
#include "hub_world/courses/Flag.h"
#include "tests/hub_character/HubCharacterFixture.h"
#include "tests/support/LogSink.h"

namespace {

using hub::Checkpoint;
using hub::CheckpointManager;

// Checks the course rules first as plain functions on numbers, then through a CheckpointManager
// wired to checkpoints, flags and views in the fixture's stage. Reaching a checkpoint moves the
// player's respawn point and the manager's progress; StartTimer, stepped time and StopTimer lead
// to the best time, the level flag, the leaderboard and the rewards. The save record is static and
// outlives a test, so tests that depend on it reset it before use. What the finish posts is read
// from a log sink, and what it saves from the record or the preferences store.
TEST(CourseTimeTest, FormatTimeTruncatesToWholeSecondsAndKeepsMinutesPastAnHour) {
    // Seconds are cut, not rounded: 75.9 becomes 75, shown as 01:15. 3725 is 62 x 60 + 5, so the
    // minutes run past 59 with no hours field, and negative input shows as zero.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{0, "00:00"}, {59.9f, "00:59"}, {75.9f, "01:15"}, {3725, "62:05"}, {-4, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(hub::FormatTime(c.seconds), c.shown) << c.seconds;
}

TEST(CourseTimeTest, ProgressRoundsHalvesAwayFromZero) {
    // The id counts from 0, so the share is (id + 1) / count: id 1 of 6 is 2/6, or 33. Id 0 of 8
    // is 12.5 and must give 13, where rounding to even would give 12. A count of 0 gives 0 instead
    // of dividing.
    const struct {
        int id, count, percent;
    } cases[] = {{1, 6, 33}, {5, 6, 100}, {0, 8, 13}, {2, 8, 38}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(hub::ProgressPercent(c.id, c.count), c.percent) << c.id << " of " << c.count;
}

TEST(CourseTimeTest, OnlyAFasterRunOrTheFirstOneReplacesTheBestTime) {
    // A stored 0 means there is no best time yet, and a run of 0 means nothing was timed, so it
    // must not win as the fastest. An equal time does not replace the stored one.
    const struct {
        float stored, run, kept;
        bool replaced;
    } cases[] = {
        {0, 0, 0, false},  {0, 70, 70, true},   {0, 80, 80, true},   {0, 95, 95, true},
        {80, 0, 80, false}, {80, 70, 70, true}, {80, 80, 80, false}, {80, 95, 80, false},
    };
    for (const auto& c : cases) {
        const hub::BestTimeResult r = hub::KeepBestTime(c.stored, c.run);
        EXPECT_EQ(r.stored, c.kept) << c.stored << " / " << c.run;
        EXPECT_EQ(r.replaced, c.replaced) << c.stored << " / " << c.run;
    }
}

// The hub's clothes as the finish sees them.
class FakeClothes final : public engine::Behaviour, public services::IClothManager {
public:
    bool HasCloth(int id) const override { return std::find(owned.begin(), owned.end(), id) != owned.end(); }
    // Grants are logged apart from ownership, because a test may put a cloth into owned
    // beforehand; granted then shows just what the finish handed out, repeats included.
    void AddCloth(int id, bool equip) override {
        granted.push_back(id);
        equipped = equip;
        owned.push_back(id);
    }
    std::vector<int> owned, granted;
    bool equipped = false;
};

// The pointers are views of objects living in the world and are set again by each BuildCourse, so
// a pointer kept from before a rebuild refers to the idle course.
class CourseTest : public hub_test::HubCharacterFixture {
protected:
    // A course of `count` checkpoints (ids 0..count-1, 10 m apart) with its views.
    // Built again in the same stage, it becomes the scene's course (the earlier one stays idle).
    void BuildCourse(int count, bool bicycle = true) {
        // The stage is built on the first call; later calls in the same test add a new course to
        // it.
        if (!rig.root) BuildStage();
        // Clears the static record, so neither an earlier test nor an earlier round leaves times,
        // flags or cards behind.
        YG::YG2::saves.playerData = {};
        // A finish leaves this flag set, so a rebuilt course has to clear it.
        hub::InputsManager::instance->notActive = false;
        tw->BeginBuild();
        engine::GameObject* root = tw->CreateGameObject("CheckpointManager");
        manager = root->AddComponent<CheckpointManager>();
        manager->thisBicycle = bicycle;
        manager->_rewardCoin = 40;
        manager->_rewardDiamond = 2;
        manager->_inputsManager = hub::InputsManager::instance;
        slider = tw->CreateGameObject("Progress")->AddComponent<engine::Slider>();
        manager->_slider = slider;
        progress = tw->CreateGameObject("ProgressText")->AddComponent<engine::Text>();
        manager->_progressionView = progress;
        engine::GameObject* timerObject = tw->CreateGameObject("Timer");
        timerText = timerObject->AddComponent<engine::Text>();
        // The view sits on the same object as the text, so the tests can read from timerText what
        // the manager shows through the view.
        manager->_timerView = timerObject->AddComponent<foundation::MessageView>();
        best = tw->CreateGameObject("Best")->AddComponent<engine::Text>();
        manager->_bestTimeResult = best;
        // One wardrobe serves all rounds of a test; its lists are emptied instead of adding a
        // second provider to the scene.
        if (!clothes) clothes = tw->CreateGameObject("Clothes")->AddComponent<FakeClothes>();
        clothes->owned.clear();
        clothes->granted.clear();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* point = tw->CreateGameObject("Checkpoint");
            point->transform()->SetPosition({0, 0, 10.0f * static_cast<float>(i + 1)});
            // The flag shares the checkpoint's object and is not assigned to it here, yet the
            // tests read it through the checkpoint's flag field. The yaw of 90 is what the turning
            // test waits for.
            point->AddComponent<hub::Flag>()->targetAngel = 90;
            Checkpoint* c = point->AddComponent<Checkpoint>();
            c->checkpointId = i;
            manager->checkpoints.emplace_back(c);
        }
        // The checkpoint list has to be complete by now, as the progress slider's maximum is
        // expected to match its size afterwards.
        tw->EndBuild();
        tw.Frames(1);
    }
    // Looks up by place in the list, not by checkpointId, so it still finds the same object after
    // a test changes an id.
    Checkpoint& At(int i) { return *manager->checkpoints[static_cast<size_t>(i)].Get(); }
    hub::Player& player() { return *rig.player; }

    CheckpointManager* manager = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* progress = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* best = nullptr;
    FakeClothes* clothes = nullptr;
};

TEST_F(CourseTest, CheckpointsMoveTheRespawnPointButTheProgressOnlyForward) {
    BuildCourse(6);
    EXPECT_EQ(slider->maxValue(), 6);
    EXPECT_EQ(progress->text(), "Progress 0%");

    // Checkpoints 0 to 2 are skipped on purpose: progress comes from the id reached, (3 + 1) / 6 =
    // 67 percent, not from the number of flags touched.
    At(3).Reach(player());
    EXPECT_EQ(progress->text(), "Progress 67%");
    EXPECT_EQ(slider->value(), 4);
    EXPECT_TRUE(At(3).flag->complete);

    At(1).Reach(player());  // back to a lower one: the respawn point follows, the progress does not
    EXPECT_EQ(player().checkpoint.Get(), At(1).transform());
    EXPECT_EQ(progress->text(), "Progress 67%");
    EXPECT_EQ(manager->currentCheckpoint.Get(), &At(3));

    At(5).Reach(player());
    EXPECT_EQ(progress->text(), "Progress 100%");
    At(5).Reach(player());  // a second entry of a reached checkpoint does nothing more
    EXPECT_EQ(player().checkpoint.Get(), At(5).transform());
}

TEST_F(CourseTest, CheckpointsOfEqualIdBothCount) {
    BuildCourse(3);
    // The id is changed after the build, so list places 1 and 2 now both carry id 1.
    At(2).checkpointId = 1;
    At(1).Reach(player());
    At(2).Reach(player());
    // An equal id still counts as forward; a strictly greater comparison would leave the first of
    // the two as current.
    EXPECT_EQ(manager->currentCheckpoint.Get(), &At(2));
    EXPECT_EQ(player().checkpoint.Get(), At(2).transform());
}

TEST_F(CourseTest, ABotFirstTakesOnlyItsOwnRespawnPoint) {
    BuildCourse(4);
    hub::Player* bot = scenes::prefabs::BuildHubBot(tw.world(), {3, 0, 0});
    tw.Frames(1);
    At(2).Reach(*bot);
    EXPECT_EQ(bot->checkpoint.Get(), At(2).transform());
    // Were the bot to complete the checkpoint, the player's later entry would be taken for a
    // repeat and ignored.
    EXPECT_FALSE(At(2).isComplete);
    EXPECT_FALSE(At(2).flag->complete);
    EXPECT_EQ(progress->text(), "Progress 0%");

    At(2).Reach(player());  // the real player still gets flag, progress and respawn point
    EXPECT_TRUE(At(2).flag->complete);
    EXPECT_EQ(progress->text(), "Progress 75%");
    EXPECT_EQ(player().checkpoint.Get(), At(2).transform());
}

TEST_F(CourseTest, AReachedFlagTurnsToItsYawAndStops) {
    BuildCourse(1);
    hub::Flag& flag = *At(0).flag.Get();
    // The flag is given the checkpoint's own transform to turn, so the result can be read from
    // there.
    flag._body = At(0).transform();
    At(0).Reach(player());
    EXPECT_TRUE(flag.turning());
    tw.Step(6.0f);
    EXPECT_FALSE(flag.turning());
    // The tolerance leaves room for a turn that stops about a hundredth of a degree short of 90.
    EXPECT_NEAR(engine::math::EulerAngles(At(0).transform()->GetRotation()).y, 90.0f, 0.011f);
}

TEST_F(CourseTest, TheTimerRunsOnScaledTimeShowsWholeSecondsAndRestarts) {
    BuildCourse(2);
    manager->StartTimer();
    tw.Frames(1);
    EXPECT_EQ(timerText->text(), "00:00");
    tw.Step(75.5f);
    EXPECT_NEAR(manager->timer, 75.5f, 0.1f);
    // Comparing four characters accepts 01:10 to 01:19, so small differences in the summed frame
    // times around 75.5 s cannot break the test.
    EXPECT_EQ(timerText->text().substr(0, 4), "01:1");

    tw->SetTimeScale(0);
    const float paused = manager->timer;
    tw.Step(10.0f);
    // Exact equality holds because at time scale 0 nothing at all may be added to the timer.
    EXPECT_EQ(manager->timer, paused);
    // Without this the timer would stand at 0 after the restart, and the checks below would pass
    // without showing that it runs.
    tw->SetTimeScale(1);

    manager->StartTimer();  // a second start runs from 00:00 again
    // Had the second start carried on from the old time, the timer would stand near 76 s here.
    tw.Step(0.5f);
    EXPECT_LT(manager->timer, 0.6f);
    EXPECT_EQ(timerText->text(), "00:00");
}

// Stored best × run: what is kept and posted; the level flag, and the completion clothing only
// with the third level passed and the clothing not owned.
TEST_F(CourseTest, TheFinishKeepsTheBestTimeMarksTheLevelAndGrantsTheClothingOnce) {
    // The rows cross no, slower, equal and faster times with the clothing rules. A finish without
    // a timed run keeps the stored time and posts nothing, but it still passes the level, so the
    // row 80 / 0 grants the clothing.
    const struct {
        float stored, run;  // run 0: the start pad was never crossed
        float kept;
        bool posted;
        bool otherLevelsPassed, clothOwned, clothGranted;
    } cases[] = {
        {0, 0, 0, false, false, false, false},   {0, 70, 70, true, false, false, false},
        {80, 70, 70, true, true, false, true},   {80, 80, 80, false, true, true, false},
        {80, 95, 80, false, false, false, false}, {80, 0, 80, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " / " << c.run);
        BuildCourse(2);
        manager->difficlityId = 1;
        YG::YG2::saves.playerData.bestTimeBicycle1 = c.stored;
        // The finish sets flag 1, so presetting flags 0 and 2 decides whether this run completes
        // all three levels.
        YG::YG2::saves.playerData.bicycleLvls = {c.otherLevelsPassed, false, c.otherLevelsPassed};
        // 9 is the id the finish grants, so owning it must prevent a second grant.
        if (c.clothOwned) clothes->owned.push_back(9);
        if (c.run > 0) {
            manager->StartTimer();
            tw.Frames(1);
            tw.Step(c.run);
        }
        // Opened after the ride, so messages from building and starting the course do not enter
        // the counts.
        testing_support::LogSink log;
        manager->StopTimer();
        EXPECT_NEAR(YG::YG2::saves.playerData.bestTimeBicycle1, c.kept, 0.1f);
        EXPECT_EQ(log.Contains("TopTimeBicycle1new"), c.posted);
        // One finish logs this line twice; a second StopTimer must add none, as checked below.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Уровень велосипеда пройден: 1"), 2);
        EXPECT_TRUE(YG::YG2::saves.playerData.bicycleLvls[1]);
        EXPECT_EQ(clothes->granted, c.clothGranted ? std::vector<int>{9} : std::vector<int>{});
        EXPECT_TRUE(hub::InputsManager::instance->notActive);
        // The panel shows a best time whenever one is kept, even if this run did not improve it.
        EXPECT_EQ(best->text().empty(), c.kept <= 0);

        log.Clear();
        manager->StopTimer();  // riding out and back in finishes nothing twice
        EXPECT_EQ(log.Count(engine::LogLevel::Info, "Уровень велосипеда пройден"), 0);
    }
}

// The finish grants one random card, once per load, and its saves reach the device as one write
// carrying card, level flag and clothing together: a quit right after the finish keeps them all.
TEST_F(CourseTest, TheFinishGrantsOneCardAndItsOneWriteKeepsCardFlagAndClothing) {
    BuildCourse(2);
    tw->BeginBuild();
    // The cards come from this collection, which BuildCourse does not create.
    auto* collection = tw->CreateGameObject("CollectionsManager")->AddComponent<hub::CollectionsManager>();
    collection->SetCards(hub::CardList::LoadDefault());
    tw->EndBuild();
    tw.Frames(1);
    // Two levels are already passed, so finishing level index 2 completes the set and brings the
    // clothing into the same save.
    YG::YG2::saves.playerData.bicycleLvls = {true, true, false};
    manager->difficlityId = 2;
    manager->StartTimer();
    tw.Step(30.0f);
    tw.Frames(1);  // the start-up saves lie behind; the finish's write is the only one asked for now
    manager->StopTimer();
    manager->StopTimer();

    auto cardSum = [](const YG::PlayerData& data) {
        int sum = 0;
        for (int n : data.cards) sum += n;
        return sum;
    };
    // Both StopTimer calls lie behind, so a sum of 1 shows that the second paid no card.
    EXPECT_EQ(cardSum(YG::YG2::saves.playerData), 1);
    // No frame has run since the finish, so what the store holds was written during StopTimer
    // itself and not by a later save.
    const engine::PreferencesStore* store = tw->GetService<engine::PreferencesStore>();
    ASSERT_TRUE(store->HasKey("YG2_SavesData"));
    auto json = engine::json::Parse(store->GetString("YG2_SavesData"));
    ASSERT_TRUE(json);
    YG::SavesYG onDevice;
    YG::SaveReadReport report;
    // Reading the text back with the game's own reader into a separate record keeps the values in
    // memory from hiding something that was not saved.
    ASSERT_TRUE(YG::SaveJsonReader::Read(*json, onDevice, report));
    EXPECT_EQ(cardSum(onDevice.playerData), 1);
    EXPECT_TRUE(onDevice.playerData.bicycleLvls[2]);
    EXPECT_NEAR(onDevice.playerData.bestTimeBicycle1, 30.0f, 0.1f);
    EXPECT_EQ(clothes->granted, std::vector<int>{9});
}

TEST_F(CourseTest, TheUmbrellaSendsNoStartEventAndPostsToTheBicycleBoard) {
    BuildCourse(2, false);
    manager->thisUmbrella = true;
    manager->StartTimer();
    tw.Step(12.0f);
    testing_support::LogSink log;
    manager->StopTimer();
    // The umbrella has a best time field of its own even though its post goes to the bicycle's
    // board.
    EXPECT_NEAR(YG::YG2::saves.playerData.bestUmbrella, 12.0f, 0.1f);
    EXPECT_TRUE(log.Contains("TopTimeBicycle1new"));
    // The level id was left at its default, which selects the first flag.
    EXPECT_TRUE(YG::YG2::saves.playerData.umbrellaLvls[0]);
}

TEST(CheckpointManagerTest, TheRewardAdReadsTheCourseRewardThroughItsInterface) {
    testing_support::TestWorld tw;
    CheckpointManager* manager = tw->CreateGameObject("CheckpointManager")->AddComponent<CheckpointManager>();
    manager->_rewardCoin = 40;
    manager->_rewardDiamond = 2;
    const services::ICheckpointManager* seen = services::FindInScene<services::ICheckpointManager>(tw.world());
    // The manager pointer converts to the interface before the comparison, so this proves that the
    // lookup found the same object.
    ASSERT_EQ(seen, manager);
    EXPECT_EQ(seen->rewardCoin(), 40);
    EXPECT_EQ(seen->rewardDiamond(), 2);
}

TEST(CheckpointManagerTest, AnOutOfRangeLevelIsReportedAndNothingIsWrittenPastTheFlags) {
    testing_support::TestWorld tw;
    // There is no fixture here, so the save service is started by hand before the record is used.
    YG::YG2::StartUp(tw.world());
    YG::YG2::saves.playerData = {};
    CheckpointManager* manager = tw->CreateGameObject("CheckpointManager")->AddComponent<CheckpointManager>();
    manager->thisPogo = true;
    // The flags have indices 0 to 2, which makes 3 the first value past the end.
    manager->difficlityId = 3;
    testing_support::LogSink log;
    manager->StopTimer();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "difficlityId 3"));
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the template brackets.
    EXPECT_EQ(YG::YG2::saves.playerData.pogoLvls, (std::array<bool, 3>{}));
}

TEST(CheckpointManagerTest, BothPanelButtonsGoBackToTheHub) {
    // Each button gets a new world, because the first one ends with scene 2 active and would make
    // the second check pass by itself.
    for (auto button : {&CheckpointManager::GoHome, &CheckpointManager::Continue}) {
        testing_support::TestWorld tw;
        // An empty scene under index 2 is enough; the test looks only at which index becomes
        // active.
        tw->RegisterScene(2, "Hub", [](engine::World&) {});
        CheckpointManager* manager = tw->CreateGameObject("CheckpointManager")->AddComponent<CheckpointManager>();
        (manager->*button)();
        tw.Frames(1);
        EXPECT_EQ(tw->activeSceneIndex(), 2);
    }
}

TEST(LeaderboardTest, RefusesTimesOfZeroOrLessAndIsSilentWhenSwitchedOff) {
    testing_support::LogSink log;
    YG::YG2::SetLeaderboard("TopTimePogo1", 0);
    YG::YG2::SetLeaderboard("TopTimePogo1", -1);
    // Zero is refused as well as negative values, since it stands for a run that was not timed.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "TopTimePogo1"), 0);
    YG::YG2::SetLeaderboard("TopTimePogo1", 42.5f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "\"TopTimePogo1\" posted 42.5 s"));
    log.Clear();
    YG::YG2::leaderboardsEnabled = false;
    YG::YG2::SetLeaderboard("TopTimePogo1", 42.5f);
    // The switch is static, so it is turned on again before the check; left off, it would silence
    // the posts that other tests look for.
    YG::YG2::leaderboardsEnabled = true;
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace

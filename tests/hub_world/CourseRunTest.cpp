// The courses played end to end by the real program, each on a fresh record: the bicycle course from
// the start scene's button to the finish, the rewarded ad and back to the hub, then a slower second
// ride; the pogo course with Space held; the umbrella course gliding over its water; and the second
// and third levels of each vehicle from their own scenes.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <regex>
#include <string>

#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ProgramRun;
using testing_support::TempFolder;

std::string Script(const char* name) {
    return (std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "hub_world" / "e2e" / name).string();
}

ProgramRun RunCourse(const TempFolder& dir, int scene, int seconds, const char* script) {
    return testing_support::RunProgram("--headless --scene " + std::to_string(scene) + " --seconds " + std::to_string(seconds) +
                                           " --seed 5 --data-dir \"" + dir.path().string() + "\" --input \"" + Script(script) + "\"",
                                       dir.path());
}

int Cards(const YG::SavesYG& record) {
    return std::accumulate(record.playerData.cards.begin(), record.playerData.cards.end(), 0);
}

int Count(const std::string& log, const std::string& text) {
    int n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

// The time of the leaderboard's post in the log, or -1.
float PostedTime(const std::string& log, const char* board) {
    std::smatch m;
    const std::regex posted(std::string("Leaderboard \"") + board + "\" posted ([0-9.]+) s");
    return std::regex_search(log, m, posted) ? std::stof(m[1]) : -1;
}

// The position of an analytics event in the journal, or npos.
size_t EventAt(const TempFolder& dir, const std::string& name) {
    return testing_support::ReadFileBytes(dir.path() / "analytics.jsonl").find("\"" + name + "\"");
}

TEST(CourseRunTest, TheBicycleCourseFinishesPaysTheAdAndASlowerRideKeepsTheBest) {
    TempFolder dir;
    const ProgramRun first = RunCourse(dir, 0, 38, "bicycle_course.input");
    ASSERT_EQ(first.exitCode, 0) << first.log;
    const YG::SavesYG record = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(record.playerData.bicycleLvls, (std::array<bool, 3>{true, false, false}));
    const float posted = PostedTime(first.log, "TopTimeBicycle1new");
    ASSERT_GT(posted, 0) << first.log;
    EXPECT_NEAR(record.playerData.bestTimeBicycle1, posted, 1e-3f);
    EXPECT_EQ(Cards(record), 1);
    EXPECT_EQ(record.playerData.balance, 500 + 3 * 150);
    EXPECT_EQ(record.playerData.diamond, 15 + 3 * 3);
    const size_t start = EventAt(dir, "StartBicycleMission1"), end = EventAt(dir, "EndBicycleMission1");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(start, end);
    EXPECT_EQ(Count(first.log, "Уровень велосипеда пройден: 0"), 2);
    EXPECT_NE(first.log.find("Headless run of scene 0"), std::string::npos);
    EXPECT_NE(first.log.find("Пришли из сцены"), std::string::npos) << "the run did not come back to the hub";

    const ProgramRun second = RunCourse(dir, 0, 36, "bicycle_course_halt.input");
    ASSERT_EQ(second.exitCode, 0) << second.log;
    const YG::SavesYG again = testing_support::StoredRecord(dir.path());
    EXPECT_NEAR(again.playerData.bestTimeBicycle1, posted, 1e-3f);
    EXPECT_EQ(PostedTime(second.log, "TopTimeBicycle1new"), -1);
    EXPECT_EQ(Cards(again), 2);
}

TEST(CourseRunTest, ThePogoCourseFinishesOnTheBounce) {
    TempFolder dir;
    const ProgramRun run = RunCourse(dir, 0, 18, "pogo_course.input");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const YG::SavesYG record = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(record.playerData.pogoLvls, (std::array<bool, 3>{true, false, false}));
    EXPECT_GT(PostedTime(run.log, "TopTimePogo1"), 0) << run.log;
    EXPECT_NE(run.log.find("УРОВЕНЬ ПРОЙДЕН!"), std::string::npos);
    EXPECT_NE(EventAt(dir, "EndPogoMission1"), std::string::npos);
    EXPECT_EQ(Cards(record), 1);
}

TEST(CourseRunTest, TheUmbrellaCourseFinishesAfterTwoGlides) {
    TempFolder dir;
    const ProgramRun run = RunCourse(dir, 12, 26, "umbrella_course.input");
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const YG::SavesYG record = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(record.playerData.umbrellaLvls, (std::array<bool, 3>{true, false, false}));
    EXPECT_GT(PostedTime(run.log, "TopTimeBicycle1new"), 0) << run.log;  // the umbrella's times share the bicycle's board
    EXPECT_NE(EventAt(dir, "EndUmbrellaMission"), std::string::npos);
    EXPECT_EQ(EventAt(dir, "StartUmbrellaMission1"), std::string::npos);
    EXPECT_EQ(Cards(record), 1);
}

// Each vehicle's second and third levels, started in their scenes and played to the finish: the
// level's own flag is set, a time is posted to the vehicle's board and one card is granted.
TEST(CourseRunTest, TheSecondAndThirdLevelsOfEachVehicleFinish) {
    using Levels = std::array<bool, 3> YG::PlayerData::*;
    const struct {
        int scene, level, seconds;
        const char* script;
        Levels levels;
        const char* board;
    } runs[] = {
        {8, 1, 22, "pogo_course_2.input", &YG::PlayerData::pogoLvls, "TopTimePogo1"},
        {9, 2, 24, "pogo_course_3.input", &YG::PlayerData::pogoLvls, "TopTimePogo1"},
        {10, 1, 24, "bicycle_course_2.input", &YG::PlayerData::bicycleLvls, "TopTimeBicycle1new"},
        {11, 2, 26, "bicycle_course_3.input", &YG::PlayerData::bicycleLvls, "TopTimeBicycle1new"},
        {13, 1, 26, "umbrella_course_2.input", &YG::PlayerData::umbrellaLvls, "TopTimeBicycle1new"},
        {14, 2, 29, "umbrella_course_3.input", &YG::PlayerData::umbrellaLvls, "TopTimeBicycle1new"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.script);
        TempFolder dir;
        const ProgramRun run = RunCourse(dir, r.scene, r.seconds, r.script);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        const YG::SavesYG record = testing_support::StoredRecord(dir.path());
        std::array<bool, 3> passed{};
        passed[size_t(r.level)] = true;
        EXPECT_EQ(record.playerData.*(r.levels), passed);
        EXPECT_GT(PostedTime(run.log, r.board), 0) << run.log;
        EXPECT_EQ(Cards(record), 1);
    }
}

}  // namespace

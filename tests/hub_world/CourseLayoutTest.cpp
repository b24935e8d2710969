// The course files: every piece kind read with its values, broken files and pieces reported by file
// and piece while the rest still counts, and the reach check over the nine course files of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "hub_world/courses/CourseLayout.h"

namespace {

using hub::CourseLayout;
using hub::PieceKind;

// Feeds course text to the parser and course layouts to the reach check, and compares the outcome
// with known values and messages. Parsing gives an empty optional when the text holds no course
// object; lesser faults drop a piece or fall back to a default, and each adds a message to the
// caller's list. The reach tests skip the parser and build pieces in code, so their gaps can be
// worked out by hand. The last test joins both halves over the course files on disk.
std::optional<CourseLayout> Parse(const std::string& text, std::vector<std::string>& errors) {
    return hub::ParseCourseLayout(text, "test.json", errors);
}

TEST(CourseLayoutTest, ReadsTheCourseAndItsPieces) {
    std::vector<std::string> errors;
    const auto layout = Parse(R"({"scene": 5, "vehicle": "bicycle", "level": 2, "rewardCoin": 40, "rewardDiamond": 2,
        "pieces": [
          {"kind": "spawn", "at": [0, -0.5, 0], "size": [8, 1, 8]},
          {"kind": "start", "at": [0, 0, 6], "size": [8, 3, 2]},
          {"kind": "checkpoint", "id": 3, "at": [0, 0, 20], "yaw": 90},
          {"kind": "waypoints", "points": [[0, 0, 0], [4, 0, 0], [4, 0, 4]], "time": 2.5, "size": [4, 0.5, 4]},
          {"kind": "mud", "at": [0, 0, 10], "size": [6, 0.6, 4], "multiple": 3, "color": [0.5, 0.3, 0.1]},
          {"kind": "finish", "at": [0, 0, 40], "size": [8, 4, 2]}
        ]})",
                              errors);
    ASSERT_TRUE(layout);
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry; on success the empty list is not touched.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(layout->scene, 5);
    EXPECT_EQ(layout->vehicle, hub::CourseVehicleKind::Bicycle);
    EXPECT_EQ(layout->level, 2);
    EXPECT_EQ(layout->rewardCoin, 40);
    // Pieces keep the order of the text, which the index lookups below rely on.
    ASSERT_EQ(layout->pieces.size(), 6u);
    const hub::CoursePiece& checkpoint = layout->pieces[2];
    EXPECT_EQ(checkpoint.kind, PieceKind::Checkpoint);
    // A lone checkpoint with id 3 is accepted without a message, so the parser does not itself
    // demand ids that count from 0.
    EXPECT_EQ(checkpoint.id, 3);
    EXPECT_EQ(checkpoint.yaw, 90);
    EXPECT_EQ(layout->pieces[3].points.size(), 3u);
    EXPECT_EQ(layout->pieces[3].time, 2.5f);
    EXPECT_EQ(layout->pieces[4].multiple, 3);
    ASSERT_TRUE(layout->pieces[4].color);
    // The colour was given as three numbers; the missing alpha becomes 1.
    EXPECT_EQ(layout->pieces[4].color->a, 1);
}

TEST(CourseLayoutTest, BrokenPiecesAreLeftOutWithTheirFileAndIndexNamed) {
    // Piece numbers count from 0 and the spawn comes first, so the broken piece is number 1 in
    // each message. The cases cover a missing coordinate, a negative size, a number that parses
    // but is far too large, a zero time and a misspelt member.
    const struct {
        const char* piece;
        const char* message;
    } cases[] = {
        {R"({"kind": "trampoline", "at": [0, 0, 0]})", "piece 1 (trampoline) has the unknown kind"},
        {R"({"kind": "floor", "at": [0, 0]})", "piece 1 (floor) has a broken \"at\""},
        {R"({"kind": "floor", "size": [1, -1, 1]})", "piece 1 (floor) has a broken \"size\""},
        {R"({"kind": "floor", "at": [0, 1e30, 0]})", "piece 1 (floor) has a broken \"at\""},
        {R"({"kind": "lift", "time": 0})", "piece 1 (lift) has a travel time that is not above 0"},
        {R"({"kind": "waypoints", "points": [[0, 0, 0]]})", "piece 1 (waypoints) has a broken \"points\""},
        {R"({"kind": "checkpoint", "id": -1})", "piece 1 (checkpoint) has a broken \"id\""},
        {R"({"kind": "push", "forse": 3})", "piece 1 (push) has the unknown member \"forse\""},
        {R"(17)", "piece 1 (no kind) is not an object"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        // The four good pieces are the parts a course must have. Without them the "has no ..."
        // messages would join in and the count of exactly one error would not hold.
        const std::string text = std::string(R"({"vehicle": "pogo", "pieces": [{"kind": "spawn"}, )") + c.piece +
                                 R"(, {"kind": "start"}, {"kind": "checkpoint"}, {"kind": "finish"}]})";
        const auto layout = Parse(text, errors);
        ASSERT_TRUE(layout) << c.piece;
        // Five pieces go in and four come out: the ones after the broken piece are still read.
        EXPECT_EQ(layout->pieces.size(), 4u) << c.piece;
        ASSERT_EQ(errors.size(), 1u) << c.piece;
        EXPECT_NE(errors[0].find("test.json: " + std::string(c.message)), std::string::npos) << errors[0];
    }
}

TEST(CourseLayoutTest, BrokenFilesAndMissingPartsAreReported) {
    std::vector<std::string> errors;
    EXPECT_FALSE(Parse("{\"pieces\": [", errors));
    // Asserted, not expected, because the next line indexes the list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("test.json: does not parse"), std::string::npos);

    errors.clear();
    EXPECT_FALSE(Parse("[1, 2]", errors));
    EXPECT_NE(errors.at(0).find("is not a course object"), std::string::npos);

    errors.clear();
    // The text is sound JSON but has a bad vehicle, a bad level and just one of the required
    // parts, so a layout comes back along with several messages.
    const auto layout = Parse(R"({"vehicle": "car", "level": 7, "pieces": [{"kind": "start"}]})", errors);
    ASSERT_TRUE(layout);
    // The refused level 7 falls back to 0, which keeps it usable as an index.
    EXPECT_EQ(layout->level, 0);
    std::string all;
    // Joining the messages lets the parts be looked up without fixing their order.
    for (const std::string& e : errors) all += e + "\n";
    for (const char* part : {"unknown vehicle \"car\"", "level 7", "has no spawn", "has no checkpoint", "has no finish"})
        EXPECT_NE(all.find(part), std::string::npos) << part << "\n" << all;
    EXPECT_EQ(all.find("has no start"), std::string::npos);
}

TEST(CourseLayoutTest, TheReachCheckFindsGapsBeyondTheVehicle) {
    // Builds two floors 10 m long and returns the number of problems found. The first ends at z =
    // 5 and the second begins at 10 + gap - 5, so exactly the gap lies between them. The tops are
    // at 0 and -drop, and a negative drop raises the landing.
    auto withGap = [](hub::CourseVehicleKind vehicle, float gap, float drop) {
        CourseLayout layout;
        layout.file = "gap.json";
        layout.vehicle = vehicle;
        hub::CoursePiece a, b;
        a.at = {0, -0.5f, 0};
        a.size = {6, 1, 10};
        b.at = {0, -0.5f - drop, 10 + gap};
        b.size = {6, 1, 10};
        layout.pieces = {a, b};
        return hub::CheckCourseReach(layout).size();
    };
    EXPECT_EQ(withGap(hub::CourseVehicleKind::Bicycle, 2, 0), 0u);
    // One metre more than the passing case above, so the bicycle's limit on level ground lies
    // between 2 and 3 m.
    EXPECT_EQ(withGap(hub::CourseVehicleKind::Bicycle, 3, 0), 1u);
    EXPECT_EQ(withGap(hub::CourseVehicleKind::Umbrella, 10, 4), 0u);   // 1.5 + 2.5 x 4 m of glide
    // The glide limit for a 4 m drop is 11.5 m, which 10 m stays under and 12 m exceeds.
    EXPECT_EQ(withGap(hub::CourseVehicleKind::Umbrella, 12, 4), 1u);
    // The 1 m gap alone would be no obstacle; the landing's top lies 2 m above the take-off.
    EXPECT_EQ(withGap(hub::CourseVehicleKind::Umbrella, 1, -2), 1u);   // a landing too high to jump to
    // The pogo stick clears 3.5 m, a distance beyond the 3 m that already stops the bicycle.
    EXPECT_EQ(withGap(hub::CourseVehicleKind::Pogo, 3.5f, 0), 0u);
}

// A slider between two floors, 4 m long, running `travel` metres along the route (or across it):
// on foot one waits on it for the far end; the pogo stick and the bicycle cross it at speed, so
// only the stretch it covers at every stand is a landing for them.
TEST(CourseLayoutTest, AFastVehicleCrossesAMovingLandingOnlyWhereItAlwaysIs) {
    auto withSlider = [](hub::CourseVehicleKind vehicle, engine::Vector3 travel) {
        CourseLayout layout;
        layout.file = "slider.json";
        layout.vehicle = vehicle;
        hub::CoursePiece a, slider, b;
        a.at = {0, -0.5f, 0};
        a.size = {6, 1, 10};
        slider.kind = PieceKind::Slider;
        // The slider starts out covering z 5.5 to 9.5, half a metre past the first floor's end at
        // 5, with its top level with both floors at 0.
        slider.at = {0, -0.25f, 5.5f + 2};
        slider.to = slider.at + travel;
        slider.size = {6, 0.5f, 4};
        // The far floor begins at slider.to.z + 2.5, half a metre past the slider's edge at its
        // far stand, so it moves along with the travel under test.
        b.at = {0, -0.5f, slider.to.z + 2.5f + 5};
        b.size = {6, 1, 10};
        layout.pieces = {a, slider, b};
        return hub::CheckCourseReach(layout).size();
    };
    EXPECT_EQ(withSlider(hub::CourseVehicleKind::Umbrella, {0, 0, 4}), 0u);  // boarded near, left far
    EXPECT_EQ(withSlider(hub::CourseVehicleKind::Bicycle, {0, 0, 4}), 2u);   // 4.5 m at either end
    // The stands cover 5.5 to 9.5 and 11.5 to 15.5, which do not overlap, so both the way on and
    // the way off are reported.
    EXPECT_EQ(withSlider(hub::CourseVehicleKind::Pogo, {0, 0, 6}), 2u);      // no stretch always covered
    EXPECT_EQ(withSlider(hub::CourseVehicleKind::Bicycle, {5, 0, 0}), 0u);   // across the lane: timed
    // The stretch 6 to 9.5 is covered at both stands, leaving gaps of 1 m on either side, within
    // the bicycle's reach.
    EXPECT_EQ(withSlider(hub::CourseVehicleKind::Bicycle, {0, 0, 0.5f}), 0u);
}

TEST(CourseLayoutTest, EveryCourseOfTheGameReadsCleanAndStaysWithinReach) {
    const std::filesystem::path folder = std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path().parent_path() / "data" / "courses";
    // Levels count from 0 and go with 4, 6 and 8 checkpoints. Scene numbers do not run on within a
    // vehicle, so a new course needs its own row here.
    const struct {
        const char* file;
        int scene, level, checkpoints;
    } courses[] = {
        {"pogo_1.json", 4, 0, 4},      {"pogo_2.json", 8, 1, 6},      {"pogo_3.json", 9, 2, 8},
        {"bicycle_1.json", 5, 0, 4},   {"bicycle_2.json", 10, 1, 6},  {"bicycle_3.json", 11, 2, 8},
        {"umbrella_1.json", 12, 0, 4}, {"umbrella_2.json", 13, 1, 6}, {"umbrella_3.json", 14, 2, 8},
    };
    for (const auto& c : courses) {
        std::ifstream in(folder / c.file);
        ASSERT_TRUE(in) << c.file;
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        // The real file name is passed on, so a message points to the course at fault.
        const auto layout = hub::ParseCourseLayout(text.str(), c.file, errors);
        ASSERT_TRUE(layout) << c.file;
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(layout->scene, c.scene) << c.file;
        EXPECT_EQ(layout->level, c.level) << c.file;
        EXPECT_EQ(layout->Count(PieceKind::Checkpoint), c.checkpoints) << c.file;
        // Ids run 0, 1, ... along the course.
        int next = 0;
        for (const hub::CoursePiece& p : layout->pieces)
            if (p.kind == PieceKind::Checkpoint) {
                // The macro evaluates its arguments once, so next goes up by one for each
                // checkpoint in file order.
                EXPECT_EQ(p.id, next++) << c.file;
            }
        // Each problem becomes a failure of its own without ending the test, so one run lists them
        // for all the courses.
        for (const std::string& problem : hub::CheckCourseReach(*layout)) ADD_FAILURE() << problem;
    }
}

}  // namespace

// The first stage's music played by the real program: a headless run of build index 21 driven by
// tests/singing_mode/e2e/music_zone.input (onto the stage, 20 s there, off again) and its log.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>
#include <string>


#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

// Located from the test data folder, independent of the working directory.
const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "singing_mode" / "e2e" / "music_zone.input";

TEST(MusicZoneRunTest, EveryNoteIsBookedOnceOnTheBeatGridAndLeavingEndsTheMusic) {
    testing_support::TempFolder dir;
    const testing_support::ProgramRun run = testing_support::RunProgram(
        "--headless --scene 21 --seconds 40 --seed 3 --input \"" + kScript.string() + "\" --data-dir \"" + dir.path().string() + "\"",
        dir.path());
    const std::string& out = run.log;
    ASSERT_EQ(run.exitCode, 0) << out;

    size_t enter = out.find("[SM] EnterZone: Stage One");
    ASSERT_NE(enter, std::string::npos) << out;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(\[SM\] StartNewSession: bpm=120, sessionStartDsp=([\d.]+))")));
    double start = std::stod(m[1]);
    ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(\[SM\] StartLoopAlignedToNextWholeBeat: loop='[^']+' startAtBeat=(-?\d+) dsp=([\d.]+))")));
    // At 120 bpm a beat lasts 0.5 s, and the loop is booked 0.03 s after its beat: a session
    // starting at 10 with the loop at beat 4 gives 12.03.
    EXPECT_NEAR(std::stod(m[2]), start + std::stod(m[1]) * 0.5 + 0.03, 1e-4);

    size_t exit = out.find("[SM] ExitZone: Stage One");
    ASSERT_NE(exit, std::string::npos);
    // The search begins at the exit line, so an earlier cancellation does not count.
    EXPECT_NE(out.find("[SM] CancelScheduledForZone: Stage One", exit), std::string::npos);

    std::regex oneShot(R"(\[SM\] OneShot '([^']+)' beat=([\d.]+) dspAt=([\d.]+))");
    // Holds name and beat as printed, which avoids comparing floating-point numbers. Different
    // notes may share a beat; the same note may not.
    std::set<std::pair<std::string, std::string>> booked;
    int notes = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), oneShot); it != std::sregex_iterator(); ++it) {
        const std::smatch& note = *it;
        EXPECT_LT(size_t(note.position(0)), exit) << "a note booked after leaving";
        double beat = std::stod(note[2]);
        // Notes lie on the grid without the loop's 0.03 s: beat 3.5 of a session starting at 10 is
        // due at 11.75.
        EXPECT_NEAR(std::stod(note[3]), start + beat * 0.5, 1e-4) << note[0];
        EXPECT_GT(beat, 0) << "beat 0 of a run never sounds";
        EXPECT_TRUE(booked.insert({note[1], note[2]}).second) << "booked twice: " << note[0];
        ++notes;
    }
    // Without this, a log with no notes would pass, because the checks in the loop would never
    // run.
    EXPECT_GT(notes, 30);
}

}  // namespace

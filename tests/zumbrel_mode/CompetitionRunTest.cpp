// The steal competition played end to end by the real program: a headless run of build index 22
// on a fresh data folder driven by tests/zumbrel_mode/e2e/competition.input (a creature bought with
// the race's money, carried home and collected, then the race run out), then a second visit of
// the same save that ends the race with the developer key L.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Json.h"
#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

const std::filesystem::path kE2e = std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "zumbrel_mode" / "e2e";
const std::filesystem::path kTrackFile =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path().parent_path() / "data" / "zumbrel" / "unlock_track.json";

std::vector<std::string> TrackIds() {
    std::ifstream in(kTrackFile);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> ids;
    if (auto json = engine::json::Parse(text))
        for (const auto& id : (*json)["track"]) ids.push_back(id.get<std::string>());
    return ids;
}

size_t Count(const std::string& log, const std::string& text) {
    size_t n = 0;
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++n;
    return n;
}

// The real player's line of the logged results: its place and diamonds ({-1, -1} without one).
std::pair<int, int> LoggedRank(const std::string& log) {
    size_t at = log.find("Competition Results:\n");
    if (at == std::string::npos) return {-1, -1};
    std::istringstream lines(log.substr(at + std::string("Competition Results:\n").size()));
    const std::regex real(R"(<color=green>(\d+)\. .* - (\d+) .*)");
    for (std::string line; std::getline(lines, line) && line.rfind("<color=", 0) == 0;) {
        std::smatch m;
        if (std::regex_match(line, m, real)) return {std::stoi(m[1]), std::stoi(m[2])};
    }
    return {-1, -1};
}

TEST(CompetitionRunTest, TheRaceRunsOutRanksThePlayerAndASecondVisitEndsItWithTheDeveloperKey) {
    const std::vector<std::string> track = TrackIds();
    ASSERT_GE(track.size(), 2u);
    testing_support::TempFolder dir;
    const std::string data = " --data-dir \"" + dir.path().string() + "\"";

    testing_support::ProgramRun first = testing_support::RunProgram(
        "--headless --scene 22 --seconds 615 --seed 5 --input \"" + (kE2e / "competition.input").string() + "\"" + data,
        dir.path());
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_EQ(Count(first.log, "Page 'MutationInfo' opened successfully"), 1u);
    // Bought with the race's money, carried home and collected from its slot.
    EXPECT_NE(first.log.find("Action: Buy"), std::string::npos);
    EXPECT_TRUE(std::regex_search(first.log, std::regex(R"(\[ZumbrelPoint\] Collected [1-9]\d* coins from slot 0)")))
        << "nothing collected from slot 0";
    EXPECT_EQ(Count(first.log, "Competition Results:"), 1u);
    const auto [rank, diamonds] = LoggedRank(first.log);
    ASSERT_GE(rank, 1) << first.log.substr(first.log.find("Competition Results:"));

    YG::SavesYG saved = testing_support::ReadStoredRecord(dir.path()).value_or(YG::SavesYG{});
    EXPECT_TRUE(saved.playerData.competitionPageOpen);
    EXPECT_EQ(saved.playerData.wallet.money, 2500);
    EXPECT_EQ(saved.playerData.wallet.diamonds, diamonds);
    for (size_t i = 0; i < YG::BaseData::kSlotCount; ++i) {
        EXPECT_EQ(saved.baseData.zumbrelsId[i], "") << i;
        EXPECT_EQ(saved.baseData.moneysId[i], 0) << i;
    }
    const std::vector<std::string> wonFirst = rank == 1 ? std::vector<std::string>{track[0]} : std::vector<std::string>{};
    EXPECT_EQ(saved.playerData.pvpUnlockMeme, wonFirst) << "rank " << rank;

    // The second visit: L at 10 s gives first place; the race page stays shut.
    const std::filesystem::path keyScript = dir.path() / "key_l.input";
    std::ofstream(keyScript) << "10 key down L\n10.1 key up L\n";
    testing_support::ProgramRun second = testing_support::RunProgram(
        "--headless --scene 22 --seconds 20 --seed 5 --input \"" + keyScript.string() + "\"" + data, dir.path());
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(Count(second.log, "Page 'MutationInfo' opened successfully"), 0u);
    EXPECT_EQ(LoggedRank(second.log).first, 1);
    YG::SavesYG after = testing_support::ReadStoredRecord(dir.path()).value_or(YG::SavesYG{});
    EXPECT_EQ(after.playerData.wallet.diamonds, diamonds + 20);
    std::vector<std::string> won = wonFirst;
    won.push_back(track[won.size()]);
    EXPECT_EQ(after.playerData.pvpUnlockMeme, won);
    EXPECT_EQ(after.playerData.wallet.money, 2500);
}

}  // namespace

// Hide-and-seek played by the real program: headless runs from the boot scene through the start
// scene's hide-and-seek button into build index 3, driven by tests/minigames/e2e/hide_and_seek.input
// (a seeker's game with the speed bonus used once, run to its end) and hide_and_seek_hider.input
// (a hider's game). Then the record and the analytics journal they left.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include <sys/wait.h>

#include "foundation/save/SavesYG.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

std::filesystem::path Script(const char* name) {
    return std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "minigames" / "e2e" / name;
}

// Plays one script in a separate process and returns its stderr, where the game's log lines go.
// The record and the journal land in the same folder, so each test passes a fresh one. The seed is
// fixed to make the run repeatable, and the paths are quoted because the command goes through a
// shell.
std::string RunProgram(const testing_support::TempFolder& dir, const char* script) {
    const std::string log = dir.File("stderr.txt");
    const std::string command = std::string("\"") + ZUMBREL_BINARY + "\" --headless --scene 0 --seconds 115 --seed 4 --data-dir \"" +
                                dir.path().string() + "\" --input \"" + Script(script).string() + "\" >/dev/null 2>\"" + log + "\"";
    const int status = std::system(command.c_str());
    // The value from std::system is a wait status, not an exit code: -1 means no process was
    // started, and WIFEXITED rules out death by a signal before the code is read. A failure is
    // recorded but the log is still returned.
    EXPECT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing_support::ReadFileBytes(log);
    return testing_support::ReadFileBytes(log);
}

// Counts matches that do not overlap, so "aa" is found once in "aaa". The search moves on by the
// length of what, which therefore must not be empty.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// What the log tells of the game: its length, the real player's catches, the coins picked up.
struct GameLog {
    // Stays -1 when the log has no end line, which the tests check before they compare anything
    // else.
    double seconds = -1;
    int wins = -1;
    int playerCatches = 0;
    int coins = 0;
};

GameLog ReadGame(const std::string& log) {
    GameLog g;
    std::smatch m;
    if (std::regex_search(log, m, std::regex(R"(\[HS\] The game ends after ([0-9.]+) s: ([0-9]+) wins)"))) {
        g.seconds = std::stod(m[1]);
        g.wins = std::stoi(m[2]);
    }
    g.playerCatches = Count(log, "[HS] Player caught");
    // Named because the iterators keep a pointer to it and it must outlive the loop. Pickups are
    // summed, so "+25" and "+50" give 75.
    const std::regex coin(R"(\[HS\] Coins picked up: \+([0-9]+))");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), coin); it != std::sregex_iterator(); ++it)
        g.coins += std::stoi((*it)[1]);
    return g;
}

int Cards(const YG::SavesYG& saved) {
    int n = 0;
    for (int c : saved.playerData.cards) n += c;
    return n;
}

}  // namespace

TEST(HideAndSeekRunTest, ASeekersGameRunsOutWithItsWinsTheBonusSpentAndOneStartAndEnd) {
    testing_support::TempFolder dir;
    const std::string log = RunProgram(dir, "hide_and_seek.input");
    const GameLog game = ReadGame(log);
    ASSERT_GE(game.seconds, 0) << log;
    const YG::SavesYG saved = testing_support::StoredRecord(dir.path());
    // One win for each full second: a game logged at 83.6 s must have stored 83.
    EXPECT_EQ(saved.playerData.winCount_HideAndSeek, int(std::floor(game.seconds)));
    EXPECT_EQ(saved.playerData.winCount_HideAndSeek, game.wins);
    EXPECT_EQ(saved.bonusInventory.inventory, (std::array<int32_t, 4>{4, 5, 5, 0}));
    const bool allCaught = game.playerCatches == 6;
    // The record starts at 500 and each catch pays 25, with 500 more for all six. Two catches and
    // 50 in coins make 600; six catches without coins make 1150.
    EXPECT_EQ(saved.playerData.balance, 500 + 25 * game.playerCatches + game.coins + (allCaught ? 500 : 0));
    const std::string journal = testing_support::ReadFileBytes(dir.path() / "analytics.jsonl");
    // The quotes are part of the search, so a longer event name that merely contains this one is
    // not counted.
    EXPECT_EQ(Count(journal, "\"HideAndSeek_start_seeker\""), 1);
    EXPECT_EQ(Count(journal, "\"HideAndSeek_end\""), 1);
    EXPECT_EQ(Count(journal, "\"HideAndSeek_start_hide\""), 0);
}

TEST(HideAndSeekRunTest, AHidersGamePays500AndACardExactlyWhenTheFinalPhaseWasOutlived) {
    testing_support::TempFolder dir;
    const std::string log = RunProgram(dir, "hide_and_seek_hider.input");
    const GameLog game = ReadGame(log);
    ASSERT_GE(game.seconds, 0) << log;
    // The outcome is taken from the log, not assumed, so the test holds either way. With 75 in
    // coins the balance must be 1075 and one card if the hider lasted, or 575 and none if not.
    const bool survived = log.find("[HS] The hider outlived the final phase") != std::string::npos;
    const YG::SavesYG saved = testing_support::StoredRecord(dir.path());
    EXPECT_EQ(saved.playerData.balance, 500 + game.coins + (survived ? 500 : 0));
    EXPECT_EQ(Cards(saved), survived ? 1 : 0);
    EXPECT_EQ(saved.playerData.winCount_HideAndSeek, game.wins);
    const std::string journal = testing_support::ReadFileBytes(dir.path() / "analytics.jsonl");
    EXPECT_EQ(Count(journal, "\"HideAndSeek_start_hide\""), 1);
    EXPECT_EQ(Count(journal, "\"HideAndSeek_end\""), 1);
}

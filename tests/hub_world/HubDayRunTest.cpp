// A player's first day in the hub, played end to end by the real program and driven by
// tests/hub_world/e2e/hub_day.input on a record whose gender is chosen: the start scene's hub
// button, the daily reward claimed, then up the north-west lane: the first meme, the jump coach's
// quest taken and jumped to its end, the statue sprayed lemon and a free sticker sprayed on spot 0.
// A second, short run in the hub asks for no reward again, paints the statue from the record and
// leaves the record as it was.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/SavesYG.h"
#include "hub_world/memes/MemeList.h"
#include "hub_world/quests/QuestionList.h"
#include "hub_world/stickers/Sticker.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ProgramRun;
using testing_support::TempFolder;

const std::filesystem::path kScript =
    std::filesystem::path(ZUMBREL_TEST_DATA_DIR).parent_path() / "hub_world" / "e2e" / "hub_day.input";

constexpr int kStatueWorldId = 0;  // the first paintable object, on the lane
constexpr int kLemon = 2;          // the colour of swatch 3
constexpr int kSpot = 0;           // the lane's sticker spot

int64_t WallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The record as stored text, its write counter left out.
std::string WithoutWriteCount(YG::SavesYG record) {
    record.idSave = 0;
    return YG::SaveJsonWriter::ToText(record);
}

}  // namespace

TEST(HubDayRunTest, TheFirstDayClaimsTheRewardFindsTheMemeFinishesTheJumpsAndPaintsTheLane) {
    const hub::QuestionList quests = hub::QuestionList::LoadDefault();
    const hub::QuestionPtr jumps = quests.Find("jump");  // the coach's quest
    ASSERT_TRUE(jumps);
    int laneMeme = -1;
    for (const hub::MemeEntry& m : hub::MemeList::LoadDefault().memes)
        if (m.position == engine::Vector3{-10, 0, 10}) laneMeme = m.id;
    ASSERT_NE(laneMeme, -1) << "no meme on the lane";
    // The page lists owned and free stickers first, by id: its first entry is the first free one.
    int firstFree = -1;
    for (const hub::Sticker& s : hub::LoadDefaultStickers())
        if (s.IsFree() && firstFree == -1) firstFree = s.id;
    ASSERT_NE(firstFree, -1);

    TempFolder dir;
    YG::SavesYG seed;
    seed.playerData.gender = YG::Gender::Man;
    ASSERT_TRUE(testing_support::StoreRecord(dir.path(), seed));
    const std::string data = " --seed 6 --data-dir \"" + dir.path().string() + "\"";

    const int64_t started = WallClockMs() / 1000 * 1000;  // the game's clock counts whole seconds
    const ProgramRun first =
        testing_support::RunProgram("--headless --scene 0 --seconds 90 --input \"" + kScript.string() + "\"" + data, dir.path());
    const int64_t ended = WallClockMs();
    ASSERT_EQ(first.exitCode, 0) << first.log;
    EXPECT_NE(first.log.find("Page 'DailyReward' opened successfully"), std::string::npos) << first.log;

    const YG::SavesYG day = testing_support::StoredRecord(dir.path());
    const YG::PlayerData& player = day.playerData;
    EXPECT_EQ(player.rewardGiveDays, (std::array<bool, 7>{true, false, false, false, false, false, false}));
    EXPECT_GE(player.lastRewardTime, started);
    EXPECT_LE(player.lastRewardTime, ended);
    EXPECT_EQ(player.balance, 500 + 2000 + jumps->rewardCoin);
    EXPECT_EQ(player.diamond, 15 + jumps->rewardDiamond);
    EXPECT_EQ(player.memes, (std::vector<int32_t>{laneMeme}));
    ASSERT_EQ(player.colorsData.size(), 1u);
    EXPECT_EQ(player.colorsData[0].colorId, kLemon);
    EXPECT_EQ(player.colorsData[0].colorWorldId, kStatueWorldId);
    ASSERT_EQ(player.stickers.size(), 1u);
    EXPECT_EQ(player.stickers[0].pointId, kSpot);
    EXPECT_EQ(player.stickers[0].stickerId, firstFree);
    const std::filesystem::path journal = dir.path() / "analytics.jsonl";
    for (const std::string& event : {std::string("Game_Morvale"), jumps->metricaName, std::string("ChangeColor")})
        EXPECT_EQ(testing_support::CountAnalyticsEvents(journal, event), 1) << event;

    // Back in the hub the same day: the reward is claimed, the statue keeps its colour.
    const ProgramRun second = testing_support::RunProgram("--headless --scene 2 --seconds 10" + data, dir.path());
    ASSERT_EQ(second.exitCode, 0) << second.log;
    EXPECT_EQ(second.log.find("Page 'DailyReward' opened successfully"), std::string::npos);
    EXPECT_EQ(Count(second.log, "Successfully set color for ColorWorld ID " + std::to_string(kStatueWorldId) + " with Color ID " +
                                    std::to_string(kLemon)),
              1)
        << second.log;
    EXPECT_EQ(WithoutWriteCount(testing_support::StoredRecord(dir.path())), WithoutWriteCount(day));
}

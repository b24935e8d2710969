/*
 * Sends reward ids through the dispatcher and compares two lists with what each id should cause:
 * the journal written by the fake targets and the analytics names caught by a sender. One table
 * holds the expectations for both extremes, a scene with every target and a scene with none, and
 * further tests cover half-present targets, ids that nearly match and the choice between two
 * bases. The fixture must be set up first, as the fakes and the sender write into its members. The
 * last test swaps the fake hub wallet for the real one and follows the coins into the saved
 * record.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Json.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YG2Initializer.h"
#include "foundation/wallets/ValueSystem.h"
#include "services/ads/AdAnalytics.h"
#include "services/rewards/RewardDispatch.h"
#include "tests/services/rewards/FakeRewardTargets.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace rewards_testing;
using Lines = std::vector<std::string>;

namespace {

class RewardDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_journal = &journal;
        // The sender captures the fixture, so TearDown replaces it with an empty one before the
        // fixture is gone.
        services::SetAdAnalyticsSender([this](std::string_view name) { analytics.emplace_back(name); });
    }
    void TearDown() override {
        g_journal = nullptr;
        services::SetAdAnalyticsSender({});
    }

    // A request for `id` handing over a secret, an egg and a zone when `withTargets`.
    services::RewardRequest Request(testing_support::TestWorld& w, const std::string& id, bool withTargets) {
        services::RewardRequest request;
        request.show = 1;
        request.rewardId = id;
        // Without targets the secret, egg and zone stay unset, which the dispatcher treats as
        // missing. The objects are made in `w`, so a request must not be used after that world
        // ends.
        if (withTargets) {
            request.secret = Make<FakeSecret>(w.world(), "Secret");
            request.stealEgg = Make<FakeEgg>(w.world(), "rival egg");
            request.stealZumbrel = Make<FakeZone>(w.world(), "rival zone");
        }
        return request;
    }

    Lines journal;
    Lines analytics;
};

// One expectation per id for two scenes. A list left empty means that nothing may be written, not
// that the check is skipped.
struct Row {
    std::string id;
    Lines paid;              // journal with every target present
    Lines events;            // analytics with every target present
    std::string missing;     // the warning (before the id) with no target at all
    Lines eventsWhenMissing; // analytics with no target at all
};

// These prefixes end just before the id; the tests append it to get the whole warning.
const std::string HUB = "ValueSystem.instance is null for reward: ";
const std::string BASE = "PlayersManager_Zumbrel or realPlayer or mainBase is null for reward: ";
const std::string BONUS = "SessionInfo.instance is null for reward: ";

// Rewards that go through a scene manager send their analytics only once the target is found, so
// their last list is empty. The secret, the steals and the Drevik coins send theirs even when
// nothing can be paid, so the name appears in both lists. Some rewards, such as "2" and the
// presents, send none.
std::vector<Row> Table() {
    std::vector<Row> rows = {
        {"99", {"hub +1000 coins"}, {"RewardCoin"}, HUB, {}},
        {"1", {"hub +10 diamonds"}, {"RewardDiamond"}, HUB, {}},
        {"2", {"hub +21 coins", "hub +6 diamonds"}, {}, "CheckpointManager.instance is null for reward: ", {}},
        {"3", {"hub +40 coins"}, {}, "HSCore.manager is null for reward: ", {}},
        {"4", {"hub +55 coins"}, {}, "KillerCore.manager is null for reward: ", {}},
        {"5", {"own base lock 600 save"}, {"Reward_Laser_Wall_600_sec"}, BASE, {}},
        {"lock_base_3_minutes", {"own base lock 180 save"}, {"Reward_Laser_Wall_180_sec"}, BASE, {}},
        {"open_laserWall", {"own base timer 0"}, {"Open_laserWall"}, BASE, {}},
        {"6", {"bonus LuckyX2"}, {"Reward_Lucky_X2"}, BONUS, {}},
        {"7", {"bonus MoneyX2"}, {"Reward_Money_X2"}, BONUS, {}},
        {"StrengthReward", {"bonus Strength"}, {"Reward_StrengthReward"}, BONUS, {}},
        {"secret_reward", {"secret completed"}, {"Secret_Reward"}, "Secret is null for reward: ", {"Secret_Reward"}},
        {"stealEgg_SingsZumbrel", {"picked up rival egg"}, {"stealEgg_SingsZumbrel"},
         "stealEgg or ItemCanvasSystem.Instance is null for reward: ", {"stealEgg_SingsZumbrel"}},
        {"stealZumbrel_SingsZumbrel", {"creature of rival zone picked up"}, {"stealZumbrel_SingsZumbrel"},
         "stealZumbrel is null for reward: ", {"stealZumbrel_SingsZumbrel"}},
        {"500money_plendor", {"drevik +500 coins"}, {"Plendor_500money_reward"},
         "ValueSystem_Drevik.instance is null for reward: ", {"Plendor_500money_reward"}},
    };
    for (int n = 0; n <= 3; ++n)
        rows.push_back({fmt::format("freeDefault_{}", n), {fmt::format("default present {}", n)}, {},
                        "PresentsManager_default.instance is null for reward: ", {}});
    // The numbers are the full accepted range of each family: 0 to 3, 0 to 7 and 0 to 2. The first
    // number past each range is tested as unknown further down.
    for (int n = 0; n <= 7; ++n)
        rows.push_back({fmt::format("freeZumbrel_{}", n), {fmt::format("zumbrel present {}", n)}, {},
                        "PresentsManager.instance is null for reward: ", {}});
    for (int n = 0; n <= 2; ++n)
        rows.push_back({fmt::format("freeDrevik_{}", n), {fmt::format("drevik present {}", n)}, {},
                        "PresentsManager_Drevik.instance is null for reward: ", {}});
    // These ids count from 1 while the manager counts from 0, so egg1 asks for present 0 and egg7
    // for present 6.
    for (int k = 1; k <= 7; ++k)
        rows.push_back({fmt::format("singsZumbrel_egg{}", k), {fmt::format("singing present {}", k - 1)}, {},
                        "PresentsManager_SingsZumbrel.instance is null for reward: ", {}});
    return rows;
}

}  // namespace

TEST_F(RewardDispatchTest, EveryRewardIdPaysItsTarget) {
    for (const Row& row : Table()) {
        SCOPED_TRACE(row.id);
        journal.clear();
        analytics.clear();
        // A world per row keeps the log of one id out of the warning count of the next.
        testing_support::TestWorld w;
        MakeAllManagers(w.world());
        // Every id gets the secret, the egg and the zone, so a reward that touched a target not
        // its own would add a journal line.
        services::RewardRequest request = Request(w, row.id, true);
        const bool completedSecret = services::DispatchReward(w.world(), request);
        EXPECT_EQ(journal, row.paid);
        EXPECT_EQ(analytics, row.events);
        // The return value tells the caller that a secret was completed, and no other id may set
        // it.
        EXPECT_EQ(completedSecret, row.id == "secret_reward");
        EXPECT_TRUE(w.log().Contains(LogLevel::Info, "Награда получена: " + row.id));
        EXPECT_EQ(w.log().Count(LogLevel::Warning), 0) << w.log().Dump();
    }
}

TEST_F(RewardDispatchTest, EveryRewardIdWithItsTargetMissingPaysNothingAndWarns) {
    for (const Row& row : Table()) {
        SCOPED_TRACE(row.id);
        journal.clear();
        analytics.clear();
        testing_support::TestWorld w;
        services::DispatchReward(w.world(), Request(w, row.id, false));
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(analytics, row.eventsWhenMissing);
        // Exactly one warning: the dispatcher stops at the first missing target and does not
        // report the others.
        EXPECT_EQ(w.log().Count(LogLevel::Warning), 1) << w.log().Dump();
        EXPECT_TRUE(w.log().Contains(LogLevel::Warning, row.missing + row.id)) << w.log().Dump();
    }
}

TEST_F(RewardDispatchTest, PartlyMissingTargetsPayNothing) {
    struct Case {
        const char* id;
        const char* object;  // the one manager the scene has
        std::string warning;
    };
    // Each id finds part of what it needs. For "2" and "3" the amounts can be read but there is no
    // wallet to pay into, so the warning names the wallet and not the course or the round. For "5"
    // the roster exists without a base, and the egg has no canvas to go to.
    const Case cases[] = {
        {"2", "course", HUB},
        {"3", "hide-and-seek", HUB},
        {"5", "roster without a base", BASE},
        {"stealEgg_SingsZumbrel", "egg without the item canvas", "stealEgg or ItemCanvasSystem.Instance is null for reward: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        journal.clear();
        testing_support::TestWorld w;
        // The same three managers are made for each case; the id decides which target is absent.
        Make<FakeCourse>(w.world(), "Course");
        Make<FakeHideAndSeek>(w.world(), "HideAndSeek");
        Make<FakeRoster>(w.world(), "Roster");
        services::RewardRequest request = Request(w, c.id, true);
        services::DispatchReward(w.world(), request);
        EXPECT_TRUE(journal.empty());
        EXPECT_TRUE(w.log().Contains(LogLevel::Warning, c.warning + c.id)) << w.log().Dump();
    }
}

TEST_F(RewardDispatchTest, OnlyExactIdsMatch) {
    // The near misses are a number just past its range, other letter case, a leading zero, a
    // missing number, a sign, a missing "egg" and a trailing space. None may fall back to a
    // similar id, since that would pay the wrong reward.
    const char* unknown[] = {"freeDefault_4", "FREEDEFAULT_0", "freedefault_0", "freeDefault_01", "freeDefault_",
                             "freeZumbrel_8", "freeDrevik_3",  "freeDrevik_-1", "freeDrevik_+1", "singsZumbrel_egg0",
                             "singsZumbrel_egg8", "singsZumbrel_5", "99 ", "Secret_reward", "strengthreward", "0"};
    testing_support::TestWorld w;
    MakeAllManagers(w.world());
    for (const char* id : unknown) {
        SCOPED_TRACE(id);
        // The world is shared by the loop, so the log is emptied to make sure the warning belongs
        // to this id.
        w.log().Clear();
        services::DispatchReward(w.world(), Request(w, id, true));
        EXPECT_TRUE(w.log().Contains(LogLevel::Warning, std::string("Unknown rewardId: ") + id));
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(analytics.empty());

    // An empty id has its own warning and must stop there, without being reported as unknown too.
    w.log().Clear();
    services::DispatchReward(w.world(), Request(w, "", true));
    EXPECT_TRUE(w.log().Contains(LogLevel::Warning, "RewardId is null or empty"));
    EXPECT_FALSE(w.log().Contains("Unknown rewardId"));
}

TEST_F(RewardDispatchTest, CreaturePresentsLogTheirIndex) {
    testing_support::TestWorld w;
    MakeAllManagers(w.world());
    // The index is logged in addition to the payment; 7 is the highest in this family.
    services::DispatchReward(w.world(), Request(w, "freeZumbrel_7", false));
    EXPECT_TRUE(w.log().Contains(LogLevel::Info, "PRESENT INDEX: 7"));
}

TEST(PresentIndexTest, ReadsPlainNumbersInRange) {
    struct Case {
        const char* id;
        int expected;  // -1: no index
    };
    // Valid results start at 0, so -1 can stand for no index. 99999999999 does not fit an int and
    // must be refused, not wrapped into the range.
    const Case cases[] = {{"singsZumbrel_egg1", 0}, {"singsZumbrel_egg5", 4}, {"singsZumbrel_egg7", 6},
                          {"singsZumbrel_egg0", -1}, {"singsZumbrel_egg07", -1}, {"singsZumbrel_egg", -1},
                          {"singsZumbrel_egg1x", -1}, {"singsZumbrel_egg99999999999", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The numbers allow 1 to 7 and then take off 1, so "singsZumbrel_egg5" gives 4.
        std::optional<int> n = services::PresentIndex(c.id, "singsZumbrel_egg", 1, 7, 1);
        EXPECT_EQ(n.value_or(-1), c.expected);
    }
}

TEST_F(RewardDispatchTest, OpenLaserWallEndsTheLockOfTheStandsBaseElseTheRealPlayersOwn) {
    testing_support::TestWorld tw;
    MakeAllManagers(tw.world());
    FakeBase* rival = Make<FakeBase>(tw.world(), "rival base");
    services::RewardRequest fromStand = Request(tw, "open_laserWall", false);
    // A base set in the request takes precedence over the roster's. The second request leaves it
    // unset and so reaches "own base", which the order of the journal lines proves.
    fromStand.base_zumbrel = rival;
    services::DispatchReward(tw.world(), fromStand);
    services::DispatchReward(tw.world(), Request(tw, "open_laserWall", false));
    EXPECT_EQ(journal, (Lines{"rival base timer 0", "own base timer 0"}));
    EXPECT_EQ(analytics, (Lines{"Open_laserWall", "Open_laserWall"}));
}

// The hub-era wallet itself is the target of the hub rewards: they pay into the record and save.
TEST_F(RewardDispatchTest, TheHubWalletPaysTheHubRewards) {
    testing_support::TestWorld w;
    YG::YG2::StartUp(w.world());
    w->CreateGameObject("Loader")->AddComponent<YG::YG2Initializer>();
    w->CreateGameObject("ValueSystem")->AddComponent<foundation::ValueSystem>();
    // Start-up may still change the record, so the starting amounts are read only after this
    // second.
    w.Step(1);
    const int coins = YG::YG2::saves.playerData.balance, diamonds = YG::YG2::saves.playerData.diamond;

    services::DispatchReward(w.world(), Request(w, "99", false));
    services::DispatchReward(w.world(), Request(w, "1", false));
    // Compared with the amounts read before, so the test does not depend on what a new record
    // holds.
    EXPECT_EQ(YG::YG2::saves.playerData.balance, coins + 1000);
    EXPECT_EQ(YG::YG2::saves.playerData.diamond, diamonds + 10);
    EXPECT_EQ(analytics, (Lines{"RewardCoin", "RewardDiamond"}));
    EXPECT_FALSE(w.log().Contains(LogLevel::Warning, HUB)) << w.log().Dump();
    // The wallet's save is deferred, so time must pass before the stored text shows the new
    // balance.
    w.Step(1);
    auto json = json::Parse(w.prefs().GetString("YG2_SavesData"));
    // Ends the test if the text did not parse, as the next line reads through the result.
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["playerData"]["balance"], coins + 1000);
}

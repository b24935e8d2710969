#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSystem.h"
#include "engine/render/TextMesh3D.h"
#include "services/rewards/RewardDispatch.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/base/LocalDateText.h"

using namespace zumbrel_test;

namespace {

class BaseLockTest : public ZumbrelModeTest {
protected:
    YG::PlayerData& saved() { return YG::YG2::saves.playerData; }
    Vector3 LockPad(Base_Zumbrel* b) { return b->lockBaseTrigger->GetPosition(); }

    // In through the opening, then onto the lock pad.
    void WalkToLockPad(Player_Zumbrel* who, Base_Zumbrel* b) {
        Vector3 front = b->transform()->GetPosition() + Vector3{0, 0, 10};
        Vector3 inside = b->transform()->GetPosition() + Vector3{0, 0, 4};
        Walk(who, front);
        Walk(who, inside);
        Walk(who, LockPad(b));
    }
    void WalkOut(Player_Zumbrel* who, Base_Zumbrel* b) {
        Walk(who, b->transform()->GetPosition() + Vector3{0, 0, 4});
        Walk(who, b->transform()->GetPosition() + Vector3{0, 0, 10});
    }

    // Runs game time and the wall clock together, frame by frame.
    void Live(float seconds) {
        int frames = int(seconds * 60 + 0.5f);
        for (int i = 0; i < frames; ++i) {
            tw.clock().Advance(1.0 / 60);
            tw.Frames(1);
        }
    }

    // A new visit: the scene is built again over the record in memory.
    void Restart(double secondsAway) {
        tw.clock().Advance(secondsAway);
        tw->OpenScene(0);
        tw.Frames(1);
    }
};

TEST_F(BaseLockTest, ThePadLocksForTheSavedLengthShowsTheCountdownAndUnlocksAtTheEnd) {
    Build();
    saved().laserWallBlockTime = 60;
    WalkToLockPad(player, base);
    EXPECT_TRUE(base->isLocked);
    EXPECT_TRUE(base->laserWall->activeSelf());
    EXPECT_TRUE(base->laserWall2->activeSelf());
    EXPECT_TRUE(base->_obstacleAICollider->carving);
    EXPECT_TRUE(base->_obstacleAICollider2->carving);
    EXPECT_EQ(base->timerText->text(), "60s");
    EXPECT_EQ(base->lockTitle->text(), "Base locked");
    EXPECT_NEAR(saved().laserWallTime, 60, 0.2f);
    EXPECT_TRUE(tw.log().Contains("[UISound] Sucsessful"));

    tw.Step(1.0f);
    EXPECT_EQ(base->timerText->text(), "59s");

    // Stepping on the pad again is refused with the error sound and the notice.
    WalkOut(player, base);
    tw.log().Clear();
    float left = base->lockTimer;
    Walk(player, base->transform()->GetPosition() + Vector3{0, 0, 4});
    Walk(player, LockPad(base));
    EXPECT_TRUE(tw.log().Contains("[UISound] Error"));
    EXPECT_TRUE(tw.log().Contains("[Message_Zumbrel] The base is already locked!"));
    EXPECT_LT(base->lockTimer, left);

    tw.Step(60);
    EXPECT_FALSE(base->isLocked);
    EXPECT_FALSE(base->laserWall->activeSelf());
    EXPECT_FALSE(base->_obstacleAICollider->carving);
    EXPECT_EQ(base->lockTitle->text(), "Lock the base");
    EXPECT_FLOAT_EQ(saved().laserWallTime, 0);
}

// Status of a bot's route from outside the base to its back row.
engine::NavMeshPathStatus RouteIntoBase(engine::World& world) {
    auto& nav = world.GetSystem<engine::NavMeshSystem>();
    world.StepFrames(1);
    for (int i = 0; i < 60 && !nav.carvingUpToDate(); ++i) world.StepFrames(1);
    engine::NavMeshPath path;
    nav.CalculatePath({0, 0, 14}, {0, 0, -4}, path);
    return path.status;
}

TEST_F(BaseLockTest, WhileLockedTheObstaclesCloseTheEntranceToBotRoutes) {
    Build();
    ASSERT_EQ(RouteIntoBase(tw.world()), engine::NavMeshPathStatus::PathComplete);
    base->LockBase(5, true);
    EXPECT_EQ(RouteIntoBase(tw.world()), engine::NavMeshPathStatus::PathPartial);
    tw.Step(5.5f);
    EXPECT_EQ(RouteIntoBase(tw.world()), engine::NavMeshPathStatus::PathComplete);
}

TEST_F(BaseLockTest, RewardedLocksExtendWhatRemainsAndAreSaved) {
    Build();
    // On an unlocked base: 180 s, saved.
    base->LockBase(180, true);
    EXPECT_NEAR(base->lockTimer, 180, 0.02f);
    EXPECT_NEAR(saved().laserWallTime, 180, 0.02f);

    base->SetLockTimer(20);
    tw.Frames(1);
    base->LockBase(180, true);
    EXPECT_NEAR(base->lockTimer, 200, 0.05f);
    EXPECT_NEAR(saved().laserWallTime, 200, 0.05f);
    EXPECT_TRUE(base->isLocked);
}

TEST_F(BaseLockTest, RewardedAdsLockAndOpenTheRealPlayersBase) {
    Build();
    services::RewardRequest request;
    request.rewardId = "lock_base_3_minutes";
    services::DispatchReward(tw.world(), request);
    EXPECT_TRUE(base->isLocked);
    EXPECT_NEAR(saved().laserWallTime, 180, 0.05f);
    request.rewardId = "5";
    services::DispatchReward(tw.world(), request);
    EXPECT_NEAR(saved().laserWallTime, 780, 0.05f);
    request.rewardId = "open_laserWall";
    services::DispatchReward(tw.world(), request);
    tw.Frames(1);
    EXPECT_FALSE(base->isLocked);
    EXPECT_FLOAT_EQ(saved().laserWallTime, 0);
}

TEST_F(BaseLockTest, BotsLockTheirOwnBaseForSixtySecondsOnlyAndNothingIsSaved) {
    withBot = true;
    Build();
    saved().laserWallBlockTime = 90;
    // The real player on the bot's pad locks nothing.
    WalkToLockPad(player, botBase);
    EXPECT_FALSE(botBase->isLocked);
    WalkOut(player, botBase);
    Walk(player, {20, 0, 20});

    // A bot on the real player's pad locks nothing.
    WalkToLockPad(bot, base);
    EXPECT_FALSE(base->isLocked);
    WalkOut(bot, base);

    WalkToLockPad(bot, botBase);
    EXPECT_TRUE(botBase->isLocked);
    EXPECT_NEAR(botBase->lockTimer, 60, 1.0f);
    EXPECT_FLOAT_EQ(saved().laserWallTime, 0);
    tw.Step(61);
    EXPECT_FALSE(botBase->isLocked);
}

TEST_F(BaseLockTest, ABotsLockedWallsStopTheRealPlayerButHisOwnDoNot) {
    withBot = true;
    Build();
    botBase->LockBase(60, true);
    base->LockBase(60, true);
    tw.Frames(2);
    // Up to the bot's opening: the wall stops him outside.
    Vector3 outside = botBase->transform()->GetPosition() + Vector3{0, 0, 10};
    Walk(player, outside);
    auto* controller = player->GetComponent<engine::CharacterController>();
    for (int i = 0; i < 120; ++i) {
        controller->Move({0, 0, -0.1f});
        tw.Frames(1);
    }
    EXPECT_GT(player->transform()->GetPosition().z, botBase->transform()->GetPosition().z + 7);
    // His own locked base lets him in.
    Walk(player, {0, 0, 10});
    Walk(player, {0, 0, 2});
    EXPECT_LT(player->transform()->GetPosition().z, 3);
}

TEST_F(BaseLockTest, TheRealPlayersLockedWallsStopABotAtTheOpening) {
    withBot = true;
    Build();
    base->LockBase(15, true);
    tw.Frames(2);
    Walk(bot, {0, 0, 10});
    auto* controller = bot->GetComponent<engine::CharacterController>();
    for (int i = 0; i < 120; ++i) {
        controller->Move({0, 0, -0.1f});
        tw.Frames(1);
    }
    EXPECT_GT(bot->transform()->GetPosition().z, 7);
    // Once the lock runs out the bot walks in.
    tw.Step(15);
    ASSERT_FALSE(base->isLocked);
    Walk(bot, {0, 0, 2});
    EXPECT_LT(bot->transform()->GetPosition().z, 3);
}

// A bot tries to get into the real player's locked base by jumping as high as any participant can
// (10 m: a doubled jump), pushing towards a point inside all the while. Every wall, the opening's
// lintel and laser and the second floor's doorway keep it out, whether or not the floor is open.
struct JumpInCase {
    const char* name;
    bool floorOpen;
    Vector3 from, towards;
};
void PrintTo(const JumpInCase& c, std::ostream* os) { *os << c.name; }

class BaseJumpInTest : public BaseLockTest, public ::testing::WithParamInterface<JumpInCase> {
protected:
    static constexpr float kRise = 10;     // metres
    static constexpr float kGravity = 20;  // metres per second squared

    void JumpTowards(Player_Zumbrel* who, const Vector3& target, float seconds) {
        auto* controller = who->GetComponent<engine::CharacterController>();
        const float takeOff = std::sqrt(2 * kGravity * kRise);
        float vy = takeOff;
        for (int i = 0; i < int(seconds * 60); ++i) {
            Vector3 at = who->transform()->GetPosition();
            Vector3 step{target.x - at.x, 0, target.z - at.z};
            if (float length = glm::length(step); length > 0.1f) step *= 0.1f / length;
            controller->Move({step.x, vy / 60, step.z});
            vy -= kGravity / 60;
            if (controller->isGrounded() && vy < 0) vy = takeOff;
            tw.Frames(1);
        }
    }
    bool Inside(const Vector3& at) const {
        return std::abs(at.x) < scenes::ZumbrelBaseMeasures::halfWidth &&
               std::abs(at.z) < scenes::ZumbrelBaseMeasures::halfDepth;
    }
};

TEST_P(BaseJumpInTest, TheHighestJumpDoesNotGetABotIntoALockedBase) {
    const JumpInCase& c = GetParam();
    withBot = true;
    Build();
    if (c.floorOpen) {
        YG::YG2::saves.playerData.unlock2Floor = true;
        base->Update2Floor();
    }
    base->LockBase(60, true);
    tw.Frames(2);
    bot->transform()->SetPosition(c.from);
    tw.Frames(1);
    JumpTowards(bot, c.towards, 8);
    Vector3 at = bot->transform()->GetPosition();
    EXPECT_FALSE(Inside(at)) << c.name << ": the bot ended at " << at.x << ", " << at.y << ", " << at.z;
}

INSTANTIATE_TEST_SUITE_P(
    Walls, BaseJumpInTest,
    ::testing::Values(JumpInCase{"over the back wall", false, {0, 0, -9}, {0, 0, 0}},
                      JumpInCase{"over the left wall", true, {-10, 0, 0}, {0, 0, 0}},
                      JumpInCase{"over the opening's laser", true, {0, 0, 10}, {0, 0, 0}},
                      JumpInCase{"up the side where the deck's doorway is, floor closed", false, {10, 0, -5}, {0, 0, -5}},
                      JumpInCase{"from the ramp over the side wall", true, {9.5f, 2.6f, 0.5f}, {0, 2.6f, 0.5f}},
                      JumpInCase{"from the ramp's top through the doorway", true, {9.5f, 4.3f, -5}, {0, 4.3f, -5}}),
    [](const ::testing::TestParamInfo<JumpInCase>& info) { return std::to_string(info.index); });

TEST_F(BaseLockTest, ANewVisitContinuesTheCountdownExactlyWhereTheTimeAwayLeavesIt) {
    Build();
    // Start of the visit, then a 60 s lock 10 s in, left 10 s later with about 50 s to go.
    Live(10);
    base->LockBase(60, true);
    Live(10);
    Restart(20);
    // 60 - 10 (in the scene) - 20 (away): not the time of the whole previous visit again.
    EXPECT_TRUE(base->isLocked);
    EXPECT_NEAR(base->lockTimer, 30, 1.1f);
    EXPECT_NEAR(saved().laserWallTime, base->lockTimer, 1.1f);

    Restart(100);
    EXPECT_FALSE(base->isLocked);
    EXPECT_FLOAT_EQ(saved().laserWallTime, 0);
}

TEST_F(BaseLockTest, ALockOpenedEarlyStaysOpenAtTheNextVisit) {
    Build();
    base->LockBase(100, true);
    Live(2);
    base->SetLockTimer(0);
    tw.Frames(1);
    EXPECT_FALSE(base->isLocked);
    EXPECT_FALSE(base->laserWall->activeSelf());
    EXPECT_FLOAT_EQ(saved().laserWallTime, 0);
    Restart(30);
    EXPECT_FALSE(base->isLocked);
    // The next pad lock is the plain length, not the length plus a leftover.
    base->LockBase();
    EXPECT_NEAR(saved().laserWallTime, saved().laserWallBlockTime, 0.05f);
}

TEST_F(BaseLockTest, AStampThatIsNotADateChangesNothingAndIsRewritten) {
    YG::SavesYG record;
    record.playerData.laserWallTime = 25;
    record.playerData.LastExitTimeKey = "14.03.2026 09:29:00";
    Store(record);
    Build();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Ошибка при парсинге времени"));
    EXPECT_TRUE(base->isLocked);
    EXPECT_NEAR(base->lockTimer, 25, 0.05f);
    EXPECT_TRUE(zumbrel::SecondsSince(saved().LastExitTimeKey).has_value());
}

}  // namespace

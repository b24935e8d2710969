/*
 * Checks when coroutines owned by a behaviour resume, stop and clean up, and how time scale and
 * the fixed step drive them. Ticker supplies small routines that count their resumptions or write
 * to a trace. A test starts some of them, advances the world by frames or seconds, and compares
 * the counts with the time that went by. Starting a routine runs it at once up to its first wait,
 * which several checks made before any frame rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class Ticker : public Behaviour {
public:
    int scaledTicks = 0;
    int realtimeTicks = 0;
    int frameTicks = 0;
    int fixedTicks = 0;
    int updates = 0;
    std::vector<std::string> trace;

    void Update() override { ++updates; }

    // The tick is counted after the wait, so the first one comes only when a whole interval has
    // passed. The endless loop means the routine ends only by being stopped or with its owner.
    Routine Scaled(double every) {
        for (;;) {
            co_await WaitForSeconds(every);
            ++scaledTicks;
        }
    }
    Routine Realtime(double every) {
        for (;;) {
            co_await WaitForSecondsRealtime(every);
            ++realtimeTicks;
        }
    }
    Routine Frames() {
        for (;;) {
            co_await NextFrame();
            ++frameTicks;
        }
    }
    Routine Fixed() {
        for (;;) {
            co_await WaitForFixedUpdate();
            ++fixedTicks;
        }
    }
    // The tag is taken by value so that the coroutine holds its own copy. A reference to the
    // caller's temporary would dangle by the time the wait is over.
    Routine Child(std::string tag) {
        trace.push_back(tag + ":begin");
        co_await WaitForSeconds(0.5);
        trace.push_back(tag + ":end");
    }
    Routine Parent() {
        trace.push_back("parent:begin");
        co_await Child("child");
        trace.push_back("parent:after");
    }
    Routine Instant() {
        trace.push_back("instant");
        co_return;
    }
    Routine ParentOfInstant() {
        co_await Instant();
        trace.push_back("parent-continues");
        co_await NextFrame();
        trace.push_back("next-frame");
    }
    // The guard lives in the coroutine's frame, so its destructor runs when a stopped routine is
    // torn down, long before the 100 s wait could end. The counter passed in must outlive the
    // routine.
    Routine Guarded(int* cleanups) {
        struct Cleanup {
            int* n;
            ~Cleanup() { ++*n; }
        } guard{cleanups};
        co_await WaitForSeconds(100);
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine Waits(RoutineHandle other) {
        co_await other;
        trace.push_back("other-ended");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    // Initialised from tw, so it has to stay declared after it.
    Ticker* ticker = tw->CreateGameObject("ticker")->AddComponent<Ticker>();
};

}  // namespace

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsAndPhysicsButNotFramesOrRealtime) {
    ticker->StartCoroutine(ticker->Scaled(0.25));
    ticker->StartCoroutine(ticker->Realtime(0.25));
    ticker->StartCoroutine(ticker->Frames());
    ticker->StartCoroutine(ticker->Fixed());
    tw.Step(1.0f);
    // One second holds four waits of 0.25 s, 60 rendered frames and 50 fixed steps of 0.02 s.
    EXPECT_EQ(ticker->scaledTicks, 4);
    EXPECT_EQ(ticker->realtimeTicks, 4);
    EXPECT_EQ(ticker->frameTicks, 60);
    EXPECT_EQ(ticker->fixedTicks, 50);

    tw->SetTimeScale(0);
    int updatesBefore = ticker->updates;
    tw.Step(1.0f);
    EXPECT_EQ(ticker->scaledTicks, 4);
    EXPECT_EQ(ticker->fixedTicks, 50);
    EXPECT_EQ(ticker->realtimeTicks, 8);
    EXPECT_EQ(ticker->frameTicks, 120);
    EXPECT_EQ(ticker->updates, updatesBefore + 60);
    EXPECT_FLOAT_EQ(tw->time().deltaTime, 0.0f);

    tw->SetTimeScale(1);
    tw.Step(0.5f);
    // Half a second adds two ticks to the four from before the freeze: the frozen second is not
    // made up for afterwards.
    EXPECT_EQ(ticker->scaledTicks, 6);
}

TEST_F(RoutineTest, StopByHandleAndByDeactivation) {
    RoutineHandle h = ticker->StartCoroutine(ticker->Frames());
    ticker->StartCoroutine(ticker->Scaled(0.1));
    tw.Frames(3);
    ticker->StopCoroutine(h);
    tw.Frames(3);
    // Three frames before the stop give three ticks; the three frames after it add none.
    EXPECT_EQ(ticker->frameTicks, 3);
    EXPECT_FALSE(tw->routines().IsRunning(h));

    int scaled = ticker->scaledTicks;
    ticker->gameObject()->SetActive(false);
    // Deactivation ends the routines inside the SetActive call, without waiting for a frame.
    EXPECT_EQ(tw->routines().RunningCount(), 0u);
    ticker->gameObject()->SetActive(true);
    tw.Step(1.0f);
    EXPECT_EQ(ticker->scaledTicks, scaled);  // deactivation ended it for good
}

TEST_F(RoutineTest, StoppedRoutineRunsItsCleanup) {
    int cleanups = 0;
    ticker->StartCoroutine(ticker->Guarded(&cleanups));
    ticker->StartCoroutine(ticker->Guarded(&cleanups));
    ticker->StopAllCoroutines();
    // No frame has run yet, so both guards were built during StartCoroutine and destroyed during
    // StopAllCoroutines.
    EXPECT_EQ(cleanups, 2);
    ticker->StartCoroutine(ticker->Guarded(&cleanups));
    tw->Destroy(ticker->gameObject());
    tw.Frames(1);
    EXPECT_EQ(cleanups, 3);
}

TEST_F(RoutineTest, AwaitingAChildResumesParentWhenItEnds) {
    ticker->StartCoroutine(ticker->Parent());
    EXPECT_EQ(ticker->trace, (std::vector<std::string>{"parent:begin", "child:begin"}));
    // A little more than the child's 0.5 s wait, so the result does not hang on rounding in the
    // last frame.
    tw.Step(0.55f);
    EXPECT_EQ(ticker->trace, (std::vector<std::string>{"parent:begin", "child:begin", "child:end", "parent:after"}));
}

TEST_F(RoutineTest, ChildThatEndsAtOnceDoesNotSuspendParent) {
    ticker->StartCoroutine(ticker->ParentOfInstant());
    // Checked before any frame runs: the parent went straight on past the finished child and
    // stopped only at its own NextFrame.
    EXPECT_EQ(ticker->trace, (std::vector<std::string>{"instant", "parent-continues"}));
    tw.Frames(1);
    EXPECT_EQ(ticker->trace.back(), "next-frame");
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
    RoutineHandle child = ticker->StartCoroutine(ticker->Child("c"));
    ticker->StartCoroutine(ticker->Waits(child));
    tw.Step(0.3f);
    // After 0.3 s only "c:begin" is there. The second step reaches 0.6 s, past the child's 0.5 s,
    // and the waiting routine follows it.
    EXPECT_EQ(ticker->trace.size(), 1u);
    tw.Step(0.3f);
    EXPECT_EQ(ticker->trace, (std::vector<std::string>{"c:begin", "c:end", "other-ended"}));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    ticker->StartCoroutine(ticker->Throws());
    ticker->StartCoroutine(ticker->Frames());
    tw.Frames(3);
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "Exception in routine: routine failed"), 1);
    EXPECT_EQ(ticker->frameTicks, 3);
    // The failed routine is gone from the count and only Frames is left, having ticked in every
    // frame.
    EXPECT_EQ(tw->routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, StartOnInactiveObjectIsRefused) {
    ticker->gameObject()->SetActive(false);
    RoutineHandle h = ticker->StartCoroutine(ticker->Frames());
    // A refused start gives back a handle that tests false, so callers can notice it without
    // reading the log.
    EXPECT_FALSE(h);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "inactive"));
}

TEST(TimeTest, FixedStepsFollowScaledTimeWithACap) {
    testing_support::TestWorld tw;
    struct Counter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = tw->CreateGameObject("c")->AddComponent<Counter>();
    tw.Step(1.0f);
    EXPECT_EQ(c->fixed, 50);
    tw->SetTimeScale(0.5f);
    tw.Step(1.0f);
    // At half speed one real second is 0.5 s of scaled time, which is 25 more steps.
    EXPECT_EQ(c->fixed, 75);
    // A long frame runs at most the cap of steps.
    tw->SetTimeScale(1);
    tw->SetMaxFixedStepsPerFrame(4);
    tw->RunFrame(0.3f);
    // 0.3 s would hold 15 steps, but the cap lets only 4 run: 75 + 4 = 79.
    EXPECT_EQ(c->fixed, 79);
    EXPECT_EQ(tw->time().frameCount, 121u);
    // Real time ignores the scale: 1 + 1 + 0.3 s. The frame count above is 60 + 60 + 1.
    EXPECT_NEAR(tw->time().realtimeSinceStartup, 2.3, 1e-4);
}

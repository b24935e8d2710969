/*
 * Runs sequences of tweens frame by frame and checks where their members fall on the timeline, how
 * loops replay them, and what becomes of members when the sequence or a target goes. Positions are
 * compared with values worked out by hand, and callbacks log or count when they fire. A sequence
 * takes control of its members, so the last test drives them through it.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so summed frame times stay exact and the logged
    // times can be compared as text.
    SequenceTest() { tw->SetFrameSeconds(0.125f); }

    TweenHandle Move(Transform* t, float x, float seconds) {
        return Tween::LocalMove(t, {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    // Casts const away to reach the world through tw; it merely reads the clock.
    double Now() const { return const_cast<SequenceTest*>(this)->tw->time().time; }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(SequenceTest, MembersPlayAtTheirPlacesOnTheTimeline) {
    Transform* t = tw->CreateGameObject("icon")->transform();
    std::vector<std::string> log;
    Sequence s = Tween::NewSequence()
                     .Append(Move(t, 2, 0.5f).OnComplete([&] { log.push_back("first@" + std::to_string(Now())); }))
                     .Join(Tween::Scale(t, 2.0f, 0.25f).SetEase(Ease::Linear))
                     .AppendInterval(0.25f)
                     .AppendCallback([&] { log.push_back("call@" + std::to_string(Now())); })
                     .Append(Move(t, 6, 0.5f))
                     .Insert(0.125f, Tween::DelayedCall(0, [&] { log.push_back("inserted@" + std::to_string(Now())); }))
                     .OnComplete([&] { log.push_back("done@" + std::to_string(Now())); });
    // 0.5 move + 0.25 interval + 0.5 move. The joined scale and the inserted call lie inside that
    // span and add nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

    tw.Frames(1);
    // One frame is a quarter of the 0.5 s move to 2 and half of the 0.25 s scale from 1 to 2.
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(t->GetLocalScale().x, 1.5f);
    tw.Frames(3);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(t->GetLocalScale().x, 2.0f);
    tw.Frames(2);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 2.0f);  // the interval
    tw.Frames(2);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 4.0f);  // the second move starts where the first ended
    tw.Frames(2);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 6.0f);
    // Ordered by time, not by the order of adding: the inserted call was added last but fires
    // first.
    EXPECT_EQ(log, (std::vector<std::string>{"inserted@0.125000", "first@0.500000", "call@0.750000", "done@1.250000"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tw->GetSystem<TweenSystem>().activeCount(), 0);
}

TEST_F(SequenceTest, LoopingSequencesRestartOrPlayBackAndCallAgain) {
    struct Case {
        LoopType type;
        std::vector<float> xs;  // after each 0.25 s; a loop's last moment shows the next loop's first
        int calls;
    };
    // One pass lasts 0.5 s. At its end Restart already shows 0 again, while Yoyo shows 2 and then
    // runs back through 1 to 0. The callback fires once per pass, the backward one included.
    const Case cases[] = {
        {LoopType::Restart, {1, 0, 1, 0, 1, 2}, 3},
        {LoopType::Yoyo, {1, 2, 1, 0, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        Transform* t = tw->CreateGameObject("bob")->transform();
        int calls = 0;
        Tween::NewSequence()
            .Append(Move(t, 1, 0.25f))
            .Append(Move(t, 2, 0.25f))
            .InsertCallback(0.375f, [&] { ++calls; })
            .SetLoops(3, c.type);
        std::vector<float> xs;
        for (int i = 0; i < 6; ++i) {
            tw.Frames(2);
            xs.push_back(t->GetLocalPosition().x);
        }
        // Exact comparison of floats holds because the steps and positions here are exact in
        // binary.
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(SequenceTest, SequenceDiesSilentlyWithAMembersTarget) {
    Transform* icon = tw->CreateGameObject("icon")->transform();
    bool completed = false, called = false;
    Sequence s = Tween::NewSequence()
                     .Append(Tween::LocalMove(icon, {0, -40, 0}, 0.25f).SetEase(Ease::OutBack))
                     .Append(Tween::LocalMove(icon, {300, 200, 0}, 0.5f).SetEase(Ease::InOutQuad))
                     .AppendCallback([&] { called = true; })
                     .OnComplete([&] { completed = true; });
    // 0.25 s ends the first move; the callback and the completion are not due until 0.75 s.
    tw.Frames(2);
    tw->Destroy(icon->gameObject());
    // 1.25 s more, enough for a living sequence to have finished and called back.
    tw.Frames(10);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(tw->GetSystem<TweenSystem>().activeCount(), 0);
}

TEST_F(SequenceTest, MembersAreControlledThroughTheirSequence) {
    Transform* t = tw->CreateGameObject("t")->transform();
    TweenHandle member = Move(t, 1, 0.5f);
    Sequence s = Tween::NewSequence().Append(member);
    // Killing a member directly is refused with a warning, and the member lives on.
    member.Kill();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "member of a sequence"));
    EXPECT_TRUE(member.IsActive());

    TweenHandle running = Move(t, 5, 1.0f);
    // One frame starts both the sequence and the loose tween, and either is enough for Append to
    // warn.
    tw.Frames(1);
    s.Append(running);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "before the sequence or the tween has started"));

    s.Pause();
    EXPECT_FALSE(member.IsPlaying());
    s.Play();
    // Kill(true) jumps to the end first, so t lands on the member's 1 although `running` was
    // moving it towards 5. No frame follows that could move it again.
    s.Kill(true);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 1.0f);
    EXPECT_FALSE(member.IsActive());
}

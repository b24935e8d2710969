/*
 * Follows single tweens through their life: easing, delays, loops, pausing, completion, killing
 * and the loss of their target. Each test starts tweens through the static Tween functions, steps
 * the world in frames of an eighth of a second and compares the target with values worked out by
 * hand. Handles outlive their tweens, so the tests also ask them for their state after the tween
 * has gone. The later tests cover rotation modes, punches, shakes and tweens of plain variables.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    // Eight frames make one second, and an eighth is exact in binary, so a tween of 0.5 s ends
    // exactly on its fourth frame.
    TweenTest() { tw->SetFrameSeconds(0.125f); }

    Transform* Make(const char* name = "thing") { return tw->CreateGameObject(name)->transform(); }
    // Degrees read back from 0 up to 360, so a turn to -100 is expected as 260.
    static float Yaw(const Transform* t) { return t->GetEulerAngles().y; }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(TweenTest, ScaleEasesToItsEndAndCompletesOnce) {
    Transform* t = Make();
    int completed = 0, started = 0, updates = 0;
    TweenHandle h = Tween::Scale(t, 3.0f, 1.0f)
                        .SetEase(Ease::InQuad)
                        .OnStart([&] { ++started; })
                        .OnUpdate([&] { ++updates; })
                        .OnComplete([&] { ++completed; });
    EXPECT_TRUE(h.IsPlaying());
    tw.Frames(4);
    EXPECT_NEAR(t->GetLocalScale().x, 1.5f, 1e-5f);  // 1 + 2 * 0.5²
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
    tw.Frames(4);
    // Compared exactly, unlike the halfway value: a finished tween must land on its end without
    // rounding error.
    EXPECT_EQ(t->GetLocalScale(), Vector3(3.0f));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(started, 1);
    // One update per frame, the completing frame included.
    EXPECT_EQ(updates, 8);
    EXPECT_FALSE(h.IsActive());
    tw.Frames(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tw->GetSystem<TweenSystem>().activeCount(), 0);
}

TEST_F(TweenTest, ScaledTweensWaitAtTimeScaleZeroUnscaledOnesFinish) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    bool aDone = false, bDone = false, called = false;
    Tween::LocalMove(a, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { aDone = true; });
    // SetUpdate(true) makes the tween run on unscaled time, so it goes on at time scale 0.
    Tween::LocalMove(b, {4, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] { bDone = true; });
    Tween::DelayedCall(0.25f, [&] { called = true; });
    tw->SetTimeScale(0);
    tw.Frames(8);
    EXPECT_FALSE(aDone);
    EXPECT_EQ(a->GetLocalPosition().x, 0.0f);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(b->GetLocalPosition().x, 4.0f);
    // The delayed call fired at time scale 0 without SetUpdate, so by default it runs on unscaled
    // time, unlike the move of `a`.
    EXPECT_TRUE(called);
    tw->SetTimeScale(1);
    // `a` made no progress while time stood still, so it needs its full 0.5 s, four frames.
    tw.Frames(4);
    EXPECT_TRUE(aDone);
}

TEST_F(TweenTest, LoopsEndOnTheRightValue) {
    struct Case {
        int loops;
        LoopType type;
        float at0_75;  // halfway through the second loop
        float end;
    };
    // The scale goes from 1 to 2. Yoyo ends at 1 after an even number of loops and at 2 after an
    // odd one. Incremental adds 1 per loop: 2.5 halfway through the second, 4 after the third.
    const Case cases[] = {
        {2, LoopType::Restart, 1.5f, 2},
        {2, LoopType::Yoyo, 1.5f, 1},
        {3, LoopType::Yoyo, 1.5f, 2},
        {3, LoopType::Incremental, 2.5f, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops of type " << int(c.type));
        Transform* t = Make();
        int completed = 0;
        TweenHandle h =
            Tween::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
        tw.Frames(6);
        EXPECT_NEAR(t->GetLocalScale().x, c.at0_75, 1e-5f);
        // A loop is four frames and six have run, so 2 more finish two loops and 6 more finish
        // three.
        tw.Frames(4 * c.loops - 6);
        EXPECT_NEAR(t->GetLocalScale().x, c.end, 1e-5f);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(h.CompletedLoops(), 0);  // gone with its tween
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoKeepsGoingUntilKilled) {
    Transform* t = Make();
    TweenHandle h = Tween::Scale(t, 1.15f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 5 s is ten loops of 0.5 s, an even number, so the scale is back at its start.
    tw.Frames(40);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_NEAR(t->GetLocalScale().x, 1.0f, 1e-5f);
    tw.Frames(2);
    // Two frames are half a loop: 1 + 0.15 / 2. Kill() without true leaves the scale there.
    EXPECT_NEAR(t->GetLocalScale().x, 1.075f, 1e-5f);
    h.Kill();
    tw.Frames(2);
    EXPECT_NEAR(t->GetLocalScale().x, 1.075f, 1e-5f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, TweenOfADestroyedTargetDiesWithoutCallingBack) {
    Transform* t = Make();
    int calls = 0;
    TweenHandle scale = Tween::Scale(t, 2.0f, 1.0f).OnComplete([&] { ++calls; });
    float value = 0;
    // This tween knows its value only through the two lambdas; passing t as the last argument ties
    // its life to the object.
    TweenHandle fade = Tween::To([&] { return value; }, [&](float v) { value = v; ++calls; }, 1.0f, 1.0f, t);
    tw.Frames(2);
    calls = 0;
    tw->Destroy(t->gameObject());
    tw.Frames(1);  // destroyed at the end of this frame
    // Reset again because the fade's setter counts as a call too and may still run in the frame in
    // which the target goes.
    calls = 0;
    tw.Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(fade.IsActive());
    // Handles to dead tweens may still be used: Kill(true), SetEase and Complete do nothing and
    // call nothing back.
    scale.Kill(true);
    fade.SetEase(Ease::Linear).Complete();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(tw->GetSystem<TweenSystem>().activeCount(), 0);
}

TEST_F(TweenTest, DelayRelativePauseAndKill) {
    Transform* t = Make();
    t->SetLocalPosition({1, 0, 0});
    bool started = false;
    // SetRelative makes the 2 an offset from the start at 1, so the move ends at 3.
    TweenHandle h = Tween::LocalMove(t, {2, 0, 0}, 0.5f)
                        .SetEase(Ease::Linear)
                        .SetRelative()
                        .SetDelay(0.25f)
                        .OnStart([&] { started = true; });
    tw.Frames(2);
    EXPECT_TRUE(started);  // the delay ends at the end of this frame
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 1.0f);
    tw.Frames(2);
    // 0.25 s after the delay the move is halfway from 1 to 3.
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 2.0f);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_TRUE(h.IsActive());
    tw.Frames(3);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 2.0f);
    h.Play();
    // Time spent paused is not caught up: one frame adds a quarter of the distance, 0.5.
    tw.Frames(1);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 2.5f);

    bool completed = false;
    // Kill(true) completes the tween first, so the position reaches 3 and OnComplete runs; the
    // plain Kill below does neither.
    h.OnComplete([&] { completed = true; }).Kill(true);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 3.0f);
    EXPECT_TRUE(completed);

    completed = false;
    TweenHandle k = Tween::LocalMove(t, {9, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    tw.Frames(1);
    k.Kill();
    tw.Frames(4);
    EXPECT_FALSE(completed);
    EXPECT_LT(t->GetLocalPosition().x, 9.0f);
    // Returns how many tweens of t it ended: none, as both were killed through their handles.
    EXPECT_EQ(Tween::Kill(t), 0);
}

TEST_F(TweenTest, RotationsTakeTheShortOrTheLongWay) {
    Transform* fast = Make("fast");
    Transform* beyond = Make("beyond");
    for (Transform* t : {fast, beyond}) t->SetEulerAngles({0, 10, 0});
    Tween::Rotate(fast, {0, 260, 0}, 0.5f).SetEase(Ease::Linear);
    Tween::Rotate(beyond, {0, 260, 0}, 0.5f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    tw.Frames(2);
    EXPECT_NEAR(Yaw(fast), 315.0f, 1e-3f);   // 10 -> -100 the short way, halfway
    EXPECT_NEAR(Yaw(beyond), 135.0f, 1e-3f); // 10 -> 260 through the angles given
    tw.Frames(2);
    EXPECT_NEAR(Yaw(fast), 260.0f, 1e-3f);
    EXPECT_NEAR(Yaw(beyond), 260.0f, 1e-3f);

    // An endless turn of 360 degrees per loop about the world vertical, each loop adding on.
    Transform* spin = Make("spin");
    TweenHandle h = Tween::Rotate(spin, {0, 360, 0}, 0.5f, RotateMode::WorldAxisAdd)
                        .SetEase(Ease::Linear)
                        .SetLoops(-1, LoopType::Incremental);
    tw.Frames(3);
    // Three of the four frames of a loop: 3/4 of 360.
    EXPECT_NEAR(Yaw(spin), 270.0f, 1e-3f);
    tw.Frames(8);
    EXPECT_NEAR(Yaw(spin), 270.0f, 1e-2f);
    // Eleven frames are 2.75 loops, so two are complete and the yaw is 270 again.
    EXPECT_EQ(h.CompletedLoops(), 2);

    Transform* local = Make("local");
    // Yawed first so that its own right axis differs from the world's; a pitch about the world x
    // axis would leave Forward level and fail the check.
    local->SetEulerAngles({0, 90, 0});
    Tween::LocalRotate(local, {90, 0, 0}, 0.25f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    tw.Frames(2);
    EXPECT_NEAR(glm::dot(local->Forward(), math::kDown), 1.0f, 1e-5f);  // pitched down about its own right axis
}

TEST_F(TweenTest, PunchSwingsAndComesBackToRest) {
    Transform* t = Make();
    t->SetLocalScale(Vector3(1));
    // The checks fit 1 + 0.5 * sin(4 * pi * t) * (1 - t), with swings below rest also multiplied
    // by the elasticity of 0.5.
    Tween::PunchScale(t, Vector3(0.5f), 1.0f, 4, 0.5f);
    tw.Frames(1);  // a quarter of the first swing... at t = 1/8: sin(pi/2) * 7/8
    EXPECT_NEAR(t->GetLocalScale().x, 1 + 0.5f * 0.875f, 1e-5f);
    tw.Frames(2);  // t = 3/8: the swing back, halved by the elasticity
    EXPECT_NEAR(t->GetLocalScale().x, 1 - 0.5f * 0.5f * 0.625f, 1e-5f);
    tw.Frames(5);
    EXPECT_EQ(t->GetLocalScale(), Vector3(1));
}

TEST_F(TweenTest, ShakeIsSeededStaysInBoundsAndReturns) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    const Vector3 strength{1.1f, 1.1f, 0};
    // Both get the same seed, 1234, so they must match in every frame.
    for (Transform* t : {a, b}) Tween::ShakePosition(t, 0.8f, strength, 18, 50, true, 1234);
    float farthest = 0;
    // Six frames are 0.75 s, still inside the 0.8 s shake; the two after the loop carry it past
    // its end.
    for (int i = 0; i < 6; ++i) {
        tw.Frames(1);
        EXPECT_EQ(a->GetLocalPosition(), b->GetLocalPosition());
        EXPECT_EQ(a->GetLocalPosition().z, 0.0f);
        EXPECT_LE(std::abs(a->GetLocalPosition().x), 1.1f + 1e-5f);
        farthest = std::max(farthest, glm::length(a->GetLocalPosition()));
    }
    // Without this, a shake that never moved would pass the other checks.
    EXPECT_GT(farthest, 0.1f);
    tw.Frames(2);
    EXPECT_EQ(a->GetLocalPosition(), Vector3(0));
}

TEST_F(TweenTest, PropertyTweensCoverFloatsVectorsAndColours) {
    float alpha = 1;
    Vector2 anchored{0, 0};
    Color tint = Color::White();
    // The lambdas refer to locals and no target is given, so no frame may run once the test body
    // has ended.
    Tween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 0.0f, 0.5f).SetEase(Ease::Linear);
    Tween::To([&] { return anchored; }, [&](const Vector2& v) { anchored = v; }, Vector2{10, -20}, 0.5f)
        .SetEase(Ease::Linear);
    Tween::To([&] { return tint; }, [&](const Color& c) { tint = c; }, Color::Clear(), 0.5f).SetEase(Ease::Linear);
    tw.Frames(2);
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_EQ(anchored, (Vector2{5, -10}));
    // Alpha is tweened like the other channels: halfway from white to clear, all four are 0.5.
    EXPECT_EQ(tint, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

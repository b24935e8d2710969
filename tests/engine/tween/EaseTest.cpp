/*
 * Checks EaseValue, which turns a progress t into an eased value, first against a table of known
 * points and then at both ends of each curve in the enum range. It needs no world or clock.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(EaseTest, CurvesPassThroughKnownValues) {
    struct Row {
        Ease ease;
        float t;
        float value;
    };
    // A symmetric InOut curve gives 0.5 at the middle whatever its shape, so a quarter or three
    // quarters tells more: InOutQuad at 0.25 is 2 * 0.25² = 0.125. The Back rows show that results
    // may leave 0..1.
    const Row rows[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.75f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f}, {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},   {Ease::InOutBack, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},   {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "ease " << int(r.ease) << " at " << r.t);
        EXPECT_NEAR(EaseValue(r.ease, r.t), r.value, 1e-5f);
    }
    // An elastic of amplitude 1 and period 0.3 overshoots by a quarter early on.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.1f, 1, 0.3f), 1.25f, 1e-4f);
    // The In curve mirrors the Out curve, 1 - Out(1 - t): 1 - 1.25 = -0.25.
    EXPECT_NEAR(EaseValue(Ease::InElastic, 0.9f, 1, 0.3f), -0.25f, 1e-4f);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
    // Relies on the enumerators being consecutive from Linear to InOutBounce; a curve added after
    // the last would be skipped.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        SCOPED_TRACE(e);
        EXPECT_NEAR(EaseValue(Ease(e), 0), 0.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(Ease(e), 1), 1.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(Ease(e), 1.5f), 1.0f, 1e-5f);
        EXPECT_NEAR(EaseValue(Ease(e), -0.5f), 0.0f, 1e-5f);
    }
}

/*
 * Samples a straight and an eased curve at the same times, including past both ends, then checks
 * an empty curve and one whose keys are given out of order.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"

using engine::AnimationCurve;

TEST(AnimationCurveTest, KeysAreJoinedBySmoothPiecesAndTheEndsHold) {
    AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The eased column is 3t^2 - 2t^3, so at 0.25 it is 0.1875 - 0.03125 = 0.15625.
    struct Row {
        float t, line, ease;
    } rows[] = {{-1, 0, 0}, {0, 0, 0}, {0.25f, 0.25f, 0.15625f}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, {2, 1, 1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.t);
        EXPECT_NEAR(line.Evaluate(r.t), r.line, 1e-6);
        EXPECT_NEAR(ease.Evaluate(r.t), r.ease, 1e-6);
    }
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    AnimationCurve unordered({{1, 5, 0, 0}, {0, 1, 0, 0}});
    EXPECT_FLOAT_EQ(unordered.Evaluate(0), 1);
    EXPECT_FLOAT_EQ(unordered.Evaluate(1), 5);
}

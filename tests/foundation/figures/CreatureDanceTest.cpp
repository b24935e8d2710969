/*
 * Checks the dance in two layers: first the pure function that turns a pass time into lift and
 * sway, then the component that applies it to a figure while the animator plays the "Dance" state.
 * The second test starts from rest, enters the dance and leaves it again.
 */
#include "foundation/figures/CreatureDance.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

using foundation::CreatureDance;
using foundation::EvaluateCreatureDance;

TEST(CreatureDanceTest, HopsOnEachHalfPassAndSwaysToOneSideThenTheOther) {
    struct Case {
        float t, lift, sway;
    } cases[] = {
        {0, 0, 0},
        {0.25f, foundation::kCreatureDanceHop, foundation::kCreatureDanceSwayDegrees},
        {0.5f, 0, 0},
        {0.75f, foundation::kCreatureDanceHop, -foundation::kCreatureDanceSwayDegrees},
        {3.25f, foundation::kCreatureDanceHop, foundation::kCreatureDanceSwayDegrees},  // later passes repeat
    };
    // One pass lasts 1, with lift peaking at 0.25 and 0.75 and touching zero at 0.5. A time of
    // 3.25 is three whole passes plus 0.25, so it must match the second row.
    for (const Case& c : cases) {
        auto o = EvaluateCreatureDance(c.t);
        EXPECT_NEAR(o.lift, c.lift, 1e-5f) << c.t;
        EXPECT_NEAR(o.swayDegrees, c.sway, 1e-4f) << c.t;
    }
}

TEST(CreatureDanceTest, TheFigureFollowsTheDanceStateAndComesBackToRestExactly) {
    testing_support::TestWorld tw;
    auto controller = std::make_shared<engine::AnimatorController>("Creature");
    controller->AddState("None", 1, true);
    controller->AddState("Dance", 1, true);
    controller->SetDefaultState("None");
    tw->BeginBuild();
    engine::GameObject* creature = tw->CreateGameObject("Creature");
    engine::GameObject* figure = tw->CreateGameObject("Figure", creature->transform());
    // A rest height other than zero shows that the lift is added to the figure's own position.
    figure->transform()->SetLocalPosition({0, 0.1f, 0});
    auto* animator = creature->AddComponent<engine::Animator>();
    animator->SetController(controller);
    auto* dance = creature->AddComponent<CreatureDance>();
    dance->height = 2;
    tw->EndBuild();

    tw.Frames(10);
    EXPECT_FALSE(dance->dancing());
    EXPECT_EQ(figure->transform()->GetLocalPosition(), engine::Vector3(0, 0.1f, 0));

    // Starts a quarter into the pass, where the lift peaks; the tolerance below covers the one
    // frame that moves on from there.
    animator->Play("Dance", 0.25f);
    tw.Frames(1);
    EXPECT_TRUE(dance->dancing());
    EXPECT_NEAR(figure->transform()->GetLocalPosition().y, 0.1f + 2 * foundation::kCreatureDanceHop, 0.02f);

    // Compared exactly, since any leftover offset would build up over repeated dances.
    animator->Play("None");
    tw.Frames(1);
    EXPECT_EQ(figure->transform()->GetLocalPosition(), engine::Vector3(0, 0.1f, 0));
    EXPECT_EQ(figure->transform()->GetLocalRotation(), engine::Quaternion(1, 0, 0, 0));
}

}  // namespace

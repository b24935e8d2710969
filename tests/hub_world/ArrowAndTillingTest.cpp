/*
 * Checks that the guide arrow hovers over a moving player and turns to its target, and that a
 * texture's tiling follows the size of its object. Both tests build a small world, run frames and
 * read the resulting transform or material. The tiling test first checks the bare calculation with
 * a table and then the component that applies it.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "hub_world/world/Arrow.h"
#include "hub_world/world/Tilling.h"
#include "tests/support/TestWorld.h"

namespace {

// Moves its object 1 m along +x every frame, in the update phase.
class Walker final : public engine::Behaviour {
public:
    void Update() override { transform()->SetPosition(transform()->GetPosition() + engine::Vector3{1, 0, 0}); }
};

TEST(ArrowTest, HoversOverTheMovingPlayerAfterEveryUpdateAndTurnsToItsTarget) {
    testing_support::TestWorld tw;
    tw->BeginBuild();
    engine::GameObject* player = tw->CreateGameObject("Player");
    player->AddComponent<Walker>();
    auto* arrow = tw->CreateGameObject("Arrow")->AddComponent<hub::Arrow>();
    arrow->_parentTarget = player->transform();
    engine::GameObject* giver = tw->CreateGameObject("Giver");
    giver->transform()->SetPosition({0, 0, -100});
    tw->EndBuild();
    tw.Frames(3);
    // Three frames of walking put the player at x 3. An arrow that moved before the player's
    // update would still be at x 2.
    EXPECT_EQ(arrow->transform()->GetPosition(), engine::Vector3(3, 3.5f, 0));
    // The player stops here, so the angle to the giver stays fixed while the arrow turns.
    player->GetComponent<Walker>()->SetEnabled(false);

    arrow->SetTarget(giver->transform());
    arrow->SetTarget(nullptr);
    EXPECT_EQ(arrow->target.Get(), giver->transform()) << "a missing target keeps the old one";
    EXPECT_TRUE(tw.log().Contains("Установлена цель для указательной стрелки"));
    EXPECT_EQ(hub::Arrow::instance.Get(), arrow);
    tw.Step(3);
    // Nearly straight behind: the giver is 100 m back, the player 3 m aside.
    float yaw = arrow->transform()->GetEulerAngles().y;
    // From x 3 to the giver the direction is (-3, -100), which is 180 + atan(0.03) = 181.72
    // degrees. The remainder folds the difference into -180 to 180, so a yaw reported as -178.28
    // passes too.
    EXPECT_NEAR(std::remainder(yaw - 181.72f, 360.0f), 0, 0.5f) << yaw;
}

TEST(TillingTest, TheTextureScaleFollowsTheObjectsSizeAndTheTexturesShape) {
    struct Case {
        engine::Vector3 scale;
        int width, height;
        engine::Vector2 tiling;
    } cases[] = {
        {{4, 1, 6}, 64, 64, {20.0f / 7, 30.0f / 7}},
        {{4, 1, 6}, 128, 64, {20.0f / 9, 30.0f / 7}},
        {{1, 1, 1}, 64, 0, {5.0f / 7, 5.0f / 7}},  // a texture without pixels counts as square
    };
    for (const Case& c : cases) {
        // The expected x follows the object's x size and y its z size. For a square texture each
        // is size * 5 / 7; doubling the texture's width raises the divisor of x to 9 and leaves y
        // alone.
        engine::Vector2 t = hub::Tilling::TilingFor(c.scale, c.width, c.height, 2);
        EXPECT_NEAR(t.x, c.tiling.x, 1e-5f);
        EXPECT_NEAR(t.y, c.tiling.y, 1e-5f);
    }

    testing_support::TestWorld tw;
    engine::GameObject* path = engine::MeshRenderer::CreatePrimitive(tw.world(), engine::PrimitiveType::Cube, "Path");
    path->transform()->SetLocalScale({4, 1, 6});
    path->AddComponent<hub::Tilling>();
    tw.Frames(1);
    // Held by reference, so the second check reads the same material after the component has
    // updated it.
    auto& material = path->GetComponent<engine::MeshRenderer>()->material();
    EXPECT_NEAR(material.mainTextureScale.x, 20.0f / 7, 1e-5f);
    path->transform()->SetLocalScale({7, 1, 6});
    tw.Frames(1);
    EXPECT_NEAR(material.mainTextureScale.x, 5.0f, 1e-5f) << "a change of size is followed in the next update";
}

}  // namespace

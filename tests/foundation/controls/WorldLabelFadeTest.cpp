#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/controls/WorldLabelFade.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

class WorldLabelFadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* cam = tw->CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>();
        camera = cam->transform();
        GameObject* group = tw->CreateGameObject("Label");
        name = tw->CreateGameObject("Name", group->transform())->AddComponent<TextMesh3D>();
        price = tw->CreateGameObject("Price", group->transform())->AddComponent<TextMesh3D>();
        fade = group->AddComponent<foundation::WorldLabelFade>();
        tw.Frames(1);
    }
    void CameraAt(float distance) {
        camera->SetPosition({0, 0, -distance});
        tw.Frames(1);
    }

    testing_support::TestWorld tw;
    Transform* camera = nullptr;
    TextMesh3D* name = nullptr;
    TextMesh3D* price = nullptr;
    foundation::WorldLabelFade* fade = nullptr;
};

}  // namespace

TEST_F(WorldLabelFadeTest, FarLabelsGrowToKeepTheirScreenHeightThenFadeOutAsDoLabelsAtTheCamera) {
    struct Row {
        float distance, growth, alpha;
    };
    // Defaults: own size to 10 m, growth up to 1.4 times, fading from 18 m to 26 m, and right at
    // the camera from 4 m in to 2.5 m.
    const Row rows[] = {{1, 1, 0}, {2.5f, 1, 0}, {3.25f, 1, 0.5f}, {4, 1, 1}, {10, 1, 1}, {13, 1.3f, 1}, {16, 1.4f, 1}, {22, 1.4f, 0.5f}, {26, 1.4f, 0}, {50, 1.4f, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.distance);
        CameraAt(row.distance);
        EXPECT_NEAR(fade->transform()->GetLocalScale().x, row.growth, 1e-4f);
        EXPECT_NEAR(fade->alpha(), row.alpha, 1e-4f);
        for (TextMesh3D* text : {name, price}) EXPECT_NEAR(text->EffectiveColor().a, row.alpha, 1e-4f);
    }
}

TEST_F(WorldLabelFadeTest, TheGameKeepsItsOwnTextColours) {
    name->color = {1, 0.8f, 0, 1};
    CameraAt(22);
    EXPECT_EQ(name->color, (Color{1, 0.8f, 0, 1}));
    CameraAt(6);
    EXPECT_EQ(name->EffectiveColor(), Color::White());  // fully shown: no tint left over
}

// A group well past the fade looks at the camera only now and then; when the camera comes back it
// shows within that many frames. One just past the fade keeps looking every frame.
TEST_F(WorldLabelFadeTest, AFarGroupLooksAgainWithinItsCadence) {
    struct Row {
        float from;
        int framesToShow;  // at most
    };
    const Row rows[] = {{30, 1}, {60, fade->farEvery}};  // the margin ends at 26 + 8 m
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        CameraAt(row.from);
        tw.Frames(fade->farEvery);
        ASSERT_EQ(fade->alpha(), 0);
        camera->SetPosition({0, 0, -6});
        int frames = 0;
        while (fade->alpha() != 1 && frames < 3 * fade->farEvery) {
            tw.Frames(1);
            ++frames;
        }
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, row.framesToShow);
        EXPECT_NEAR(price->EffectiveColor().a, 1, 1e-4f);
    }
}

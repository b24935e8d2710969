// The looks of small world components: desktop-only objects, labels turning to the camera with
// locked axes, and the tiling floors' property blocks.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/world/DeviceEnable.h"
#include "zumbrel_mode/world/LookAtCamera_Zumbrel.h"
#include "zumbrel_mode/world/TilingProperty.h"

namespace zumbrel_test {
namespace {

using engine::Vector3;

TEST(DeviceEnableTest, AnObjectStaysOnADesktopOrWhenMarkedForEveryDevice) {
    struct Case {
        bool desktopDevice, enableForDesktop, staysOn;
    };
    // All four combinations are covered, and only the one with both flags false turns the object
    // off.
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{false, true, true}, Case{true, true, true}}) {
        // The trace prints both flags run together, such as truefalse for the first case.
        SCOPED_TRACE(::testing::Message() << c.desktopDevice << c.enableForDesktop);
        // A fresh world for each case keeps the input flags and the active state of one from
        // reaching the next.
        testing_support::TestWorld tw;
        engine::Input& input = tw->GetSystem<engine::Input>();
        // The flag is set before the object is built. No frame is run afterwards, so the component
        // must have decided by the time EndBuild() returns.
        input.deviceIsDesktop = c.desktopDevice;
        input.isDesktop = false;  // the creature scenes' on-screen controls: not what is asked
        tw->BeginBuild();
        engine::GameObject* help = tw->CreateGameObject("Key help");
        help->AddComponent<zumbrel::DeviceEnable>()->enableForDesktop = c.enableForDesktop;
        tw->EndBuild();
        EXPECT_EQ(help->activeSelf(), c.staysOn);
    }
}

TEST(LookAtCameraZumbrelTest, LockedAxesKeepTheLabelsOwnAngles) {
    testing_support::TestWorld tw;
    tw->BeginBuild();
    engine::GameObject* camera = tw->CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->transform()->SetPosition({0, 10, -10});  // above and behind: an unlocked label tilts
    engine::GameObject* sign = tw->CreateGameObject("Sign");
    auto* look = sign->AddComponent<zumbrel::LookAtCamera_Zumbrel>();
    look->normalFacing = true;
    look->lockX = true;
    look->lockZ = true;
    // The second label keeps the default settings and gets the same position, so the difference in
    // tilt comes from the settings alone.
    engine::GameObject* free = tw->CreateGameObject("Free");
    free->AddComponent<zumbrel::LookAtCamera_Zumbrel>();
    tw->EndBuild();
    // Both labels move before the only frame, which has to turn them from their final places.
    sign->transform()->SetPosition({10, 0, 0});
    free->transform()->SetPosition({10, 0, 0});
    tw.Frames(1);
    // With x and z near 0, what is left of the rotation is a turn about the vertical axis.
    const Vector3 upright = sign->transform()->GetEulerAngles();
    EXPECT_NEAR(upright.x, 0, 1e-3f);
    EXPECT_NEAR(upright.z, 0, 1e-3f);
    // Its back to the camera: the forward axis points away from it, in the horizontal plane.
    const Vector3 forward = sign->transform()->GetRotation() * engine::math::kForward;
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    // From the camera at (0, 10, -10) to the sign at (10, 0, 0) the horizontal offset is (10, 0,
    // 10). A dot product above 0.99 of its length, about 14.14, keeps the forward axis within
    // roughly 8 degrees of that direction.
    EXPECT_GT(glm::dot(forward, Vector3{10, 0, 10}), 0.99f * glm::length(Vector3{10, 0, 10}));
    const Vector3 tilted = free->transform()->GetRotation() * engine::math::kForward;
    // A forward axis aimed straight at the camera has y = 10 / sqrt(300), about 0.58, so 0.3
    // leaves room. Facing away would make it negative.
    EXPECT_GT(tilted.y, 0.3f) << "the unlocked label looks up at the camera";
}

TEST(TilingPropertyTest, TheBlockCarriesTheWorldScaleTheFlagAndTheColour) {
    testing_support::TestWorld tw;
    tw->BeginBuild();
    engine::GameObject* parent = tw->CreateGameObject("Base");
    parent->transform()->SetLocalScale({2, 1, 2});
    engine::GameObject* floor = engine::MeshRenderer::CreatePrimitive(tw.world(), engine::PrimitiveType::Cube, "Floor");
    floor->transform()->SetParent(parent->transform(), false);
    // Set after parenting, so these numbers are relative to the scaled base.
    floor->transform()->SetLocalScale({5, 0.2f, 3});
    auto* tiling = floor->AddComponent<zumbrel::DynamicTilingProperty>();
    tiling->isDynamic = true;
    tiling->color = {0.2f, 0.4f, 0.6f, 1};
    engine::GameObject* plain = engine::MeshRenderer::CreatePrimitive(tw.world(), engine::PrimitiveType::Cube, "Plain");
    plain->AddComponent<zumbrel::TilingProperty>();
    tw->EndBuild();
    const auto& block = floor->GetComponent<engine::MeshRenderer>()->propertyBlock();
    // The parent's scale multiplies the floor's own: 2 * 5 = 10, 1 * 0.2 = 0.2 and 2 * 3 = 6, with
    // 0 in the unused fourth component.
    EXPECT_EQ(block.GetVector("_ObjectScale"), (engine::Vector4{10, 0.2f, 6, 0}));
    EXPECT_EQ(block.GetFloat("_IsDynamic"), 1);
    EXPECT_EQ(floor->GetComponent<engine::MeshRenderer>()->EffectiveColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    const auto& plainBlock = plain->GetComponent<engine::MeshRenderer>()->propertyBlock();
    // The fallback of -1 tells a flag written as 0 from one that was never written.
    EXPECT_EQ(plainBlock.GetFloat("_IsDynamic", -1), 0);
    // The plain component must leave the colour out of the block, unlike the dynamic one above.
    EXPECT_FALSE(plainBlock.HasColor(engine::ShaderProperty::ColorId()));
}

}  // namespace
}  // namespace zumbrel_test

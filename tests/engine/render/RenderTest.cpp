/*
 * Exercises the render components and the system that lists them by reading back state such as
 * effective colours, list sizes, bounds and fog visibility. Each test builds objects in its
 * fixture's own world, changes them and checks the result at once, or after moving time on with
 * Frames or Step. Materials, property blocks and settings are checked both for what a change
 * reaches and for what it must leave alone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/DamageNumberSpawner.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh3D.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestWorld.h"
#include "tests/support/VectorExpect.h"

using namespace engine;
using testing_support::ExpectNear;

namespace {

// gtest constructs a new fixture for each test, so component lists and settings carry nothing over
// from another test.
class RenderTest : public ::testing::Test {
protected:
    MeshRenderer* MakeCube(const char* name) {
        return MeshRenderer::CreatePrimitive(tw.world(), PrimitiveType::Cube, name)->GetComponent<MeshRenderer>();
    }
    RenderSystem& render() { return tw->GetSystem<RenderSystem>(); }
    // A dot reaches the helper's own functions such as Frames and Step; the arrow forwards to the
    // engine object that creates objects and holds the systems.
    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(RenderTest, MaterialInstanceIsMadeOnceAndLeavesTheSharedOneAlone) {
    auto shared = std::make_shared<Material>("Crate");
    shared->color = Color::Green();
    shared->mainTexture = "crate_diffuse";
    MeshRenderer* a = MakeCube("a");
    MeshRenderer* b = MakeCube("b");
    a->sharedMaterial = b->sharedMaterial = shared;

    // Held by reference so that the address check below can tell the same instance from a second
    // copy.
    Material& own = a->material();
    own.color = Color::Red();
    EXPECT_EQ(own.name, "Crate (Instance)");
    EXPECT_EQ(own.mainTexture, "crate_diffuse");
    EXPECT_EQ(&a->material(), &own);  // made once
    EXPECT_TRUE(a->HasMaterialInstance());
    // sharedMaterial itself now points at the copy, so whoever still needs the common material
    // must keep a pointer to it, as `shared` does.
    EXPECT_EQ(a->sharedMaterial.get(), &own);
    EXPECT_EQ(shared->color, Color::Green());
    EXPECT_EQ(b->EffectiveColor(), Color::Green());
    EXPECT_FALSE(b->HasMaterialInstance());

    // Assigning another shared material drops the instance; asking again copies the new one.
    auto other = std::make_shared<Material>("Stone");
    // `own` is not used past this point, because `a` lets go of the instance it refers to.
    a->sharedMaterial = other;
    EXPECT_FALSE(a->HasMaterialInstance());
    EXPECT_EQ(a->material().name, "Stone (Instance)");
    // A renderer without any material gets a default white one of its own.
    MeshRenderer* bare = MakeCube("bare");
    EXPECT_EQ(bare->EffectiveColor(), Color::White());
    bare->material().color = Color::Yellow();
    EXPECT_EQ(bare->EffectiveColor(), Color::Yellow());
}

// A block lies over the material: its _Color wins in EffectiveColor, while the shared material
// keeps its colour and stays assigned, with no instance made.
TEST_F(RenderTest, PropertyBlocksOverrideWithoutCopyingTheMaterial) {
    auto shared = std::make_shared<Material>("Body");
    MeshRenderer* r = MakeCube("r");
    r->sharedMaterial = shared;
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::Red());
    block.SetFloat("_Glow", 0.5f);
    block.SetVector("_Wind", {1, 0, 0, 2});
    r->SetPropertyBlock(block);
    EXPECT_EQ(r->EffectiveColor(), Color::Red());
    EXPECT_EQ(shared->color, Color::White());
    EXPECT_EQ(r->sharedMaterial, shared);

    // GetPropertyBlock fills the caller's block with a copy, so later edits to it don't reach the
    // renderer unless it is set again.
    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_Glow"), 0.5f);
    EXPECT_EQ(read.GetVector("_Wind"), Vector4(1, 0, 0, 2));
    EXPECT_FALSE(read.HasFloat(ShaderProperty::ToId("_Color")));  // a colour is not a float
    EXPECT_FLOAT_EQ(read.GetFloat("_Missing", 3.0f), 3.0f);
    EXPECT_EQ(ShaderProperty::ToId("_Glow"), ShaderProperty::ToId("_Glow"));
    EXPECT_EQ(ShaderProperty::Name(ShaderProperty::ToId("_Glow")), "_Glow");
    read.SetColor("_Color", Color::Black());  // the copy is independent
    EXPECT_EQ(r->EffectiveColor(), Color::Red());
    // An empty block counts as none: HasPropertyBlock turns false and the material's white shows
    // again.
    r->SetPropertyBlock(MaterialPropertyBlock{});
    EXPECT_FALSE(r->HasPropertyBlock());
    EXPECT_EQ(r->EffectiveColor(), Color::White());
}

TEST_F(RenderTest, RenderSystemListsEnabledComponentsOnly) {
    MeshRenderer* a = MakeCube("a");
    MeshRenderer* b = MakeCube("b");
    GameObject* sun = tw->CreateGameObject("sun");
    sun->AddComponent<Light>();
    auto* outline = b->gameObject()->AddComponent<Outline>();
    EXPECT_EQ(render().meshRenderers().size(), 2u);
    EXPECT_EQ(render().lights().size(), 1u);
    EXPECT_EQ(render().outlines().size(), 1u);
    a->SetEnabled(false);
    outline->SetEnabled(false);
    EXPECT_EQ(render().meshRenderers().size(), 1u);
    // Only b is left, so the index does not depend on the order of listing.
    EXPECT_EQ(render().meshRenderers()[0], b);
    EXPECT_TRUE(render().outlines().empty());
    // The renderer stays enabled here; its inactive object alone takes it off the list.
    b->gameObject()->SetActive(false);
    EXPECT_TRUE(render().meshRenderers().empty());
    // Enabled again first, so that the empty list below is due to the destruction and not to the
    // earlier SetEnabled(false).
    a->SetEnabled(true);
    tw->Destroy(a->gameObject());
    // Destroy is deferred to the end of a frame, so one must run before the list is read.
    tw.Frames(1);
    EXPECT_TRUE(render().meshRenderers().empty());
    // Built inside a scene, renderers are listed when the scene's objects wake.
    tw->RegisterScene(0, "s", [](World& w) {
        w.CreateGameObject("line")->AddComponent<LineRenderer>();
        w.CreateGameObject("label")->AddComponent<TextMesh3D>();
        w.CreateGameObject("sprite")->AddComponent<SpriteRenderer>();
    });
    // No frame runs before the checks, so the objects must have woken by the time OpenScene
    // returns.
    tw->OpenScene(0);
    EXPECT_EQ(render().lineRenderers().size(), 1u);
    EXPECT_EQ(render().textMeshes().size(), 1u);
    EXPECT_EQ(render().spriteRenderers().size(), 1u);
}

TEST_F(RenderTest, BoundsFollowShapeTransformAndPoints) {
    MeshRenderer* cube = MakeCube("cube");
    cube->transform()->SetPosition({10, 0, 0});
    cube->transform()->SetLocalScale({2, 4, 2});
    cube->transform()->SetLocalEulerAngles({0, 45, 0});
    Bounds b = cube->bounds();
    ExpectNear(b.center, {10, 0, 0});
    // Scaling gives half sizes 1, 2, 1. Turned 45 degrees about y, x and z each reach cos 45 + sin
    // 45 = sqrt(2), while y stays 2.
    ExpectNear(b.extents, {std::sqrt(2.0f), 2, std::sqrt(2.0f)});
    cube->primitive = PrimitiveType::Plane;
    EXPECT_NEAR(cube->bounds().extents.y, 0, 1e-4f);

    auto* line = tw->CreateGameObject("line")->AddComponent<LineRenderer>();
    line->transform()->SetPosition({100, 0, 0});
    line->startWidth = line->endWidth = 0.2f;
    line->SetPositions({{0, 0, 0}, {4, 2, 0}});
    line->SetPosition(5, {99, 99, 99});  // out of range: ignored
    // Points are in world space by default, so the object's x of 100 plays no part. The box around
    // the points grows by half the width, 0.1, on each side.
    ExpectNear(line->bounds().min(), {-0.1f, -0.1f, -0.1f});
    ExpectNear(line->bounds().max(), {4.1f, 2.1f, 0.1f});
    // Now the points are local: their centre (2, 1, 0) moves by the object's (100, 0, 0).
    line->useWorldSpace = false;
    ExpectNear(line->bounds().center, {102, 1, 0});
    // Growing from two points to four repeats the last one, so index 3 reads (4, 2, 0).
    line->SetPositionCount(4);
    EXPECT_EQ(line->GetPosition(3), Vector3(4, 2, 0));
    EXPECT_EQ(line->ColorAt(0.5f), Color::White());

    // The component holds just the sprite's name; size and pivot come from this entry. 200 by 400
    // at 100 per unit gives 2 by 4.
    tw->GetSystem<UiSystem>().sprites().Add({"tree", 200, 400, 100.0f, {0.5f, 0.0f}});
    auto* sprite = tw->CreateGameObject("tree")->AddComponent<SpriteRenderer>();
    sprite->sprite = "tree";
    EXPECT_EQ(sprite->size(), Vector2(2, 4));
    ExpectNear(sprite->localBounds().center, {0, 2, 0});  // pivot at the foot
    // Flipping mirrors the box about the pivot, so the centre goes from 2 above it to 2 below.
    sprite->flipY = true;
    ExpectNear(sprite->localBounds().center, {0, -2, 0});
}

TEST_F(RenderTest, DamageNumbersRiseFadeAndDieAfterTheirLifetime) {
    auto* spawner = tw->CreateGameObject("spawner")->AddComponent<DamageNumberSpawner>();
    spawner->lifetimeSeconds = 1.0f;
    spawner->riseMetres = 2.0f;
    spawner->spreadMetres = 0;
    // A Ref turns false once its object is destroyed, which lets the test ask about the number
    // after its death.
    Ref<GameObject> number = spawner->Spawn({1, 1, 1}, 12.0f, Color::Red());
    ASSERT_TRUE(number);
    Ref<TextMesh3D> text = number->GetComponent<TextMesh3D>();
    EXPECT_EQ(text->text(), "12");
    EXPECT_EQ(tw->GetSystem<RenderSystem>().textMeshes().size(), 1u);
    tw.Step(0.25f);
    float early = number->transform()->GetPosition().y;
    EXPECT_GT(early, 1.0f);
    // Still opaque at a quarter of the lifetime: the fade starts later and is under way at 0.75 s.
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    tw.Step(0.5f);
    EXPECT_GT(number->transform()->GetPosition().y, early);
    EXPECT_LT(text->color.a, 1.0f);
    EXPECT_GT(text->color.a, 0.0f);
    // 0.25 + 0.5 + 0.3 = 1.05 s, just past the lifetime of 1 s.
    tw.Step(0.3f);
    EXPECT_FALSE(number);
    EXPECT_TRUE(tw->GetSystem<RenderSystem>().textMeshes().empty());

    // Texts too, with sprites; many at once are independent.
    Ref<GameObject> coins = spawner->Spawn({0, 0, 0}, "+5\xF0\x9F\x98\x81", Color::Yellow());
    tw.Step(0.5f);
    Ref<GameObject> late = spawner->Spawn({0, 0, 0}, 3.0f, Color::White());
    // The escaped bytes after "+5" became a sprite run of their own at the end of the text.
    EXPECT_EQ(coins->GetComponent<TextMesh3D>()->runs().back().sprite, "coin");
    // Lifetimes count from each spawn: coins is now 1.05 s old and gone, late only 0.55 s.
    tw.Step(0.55f);
    EXPECT_FALSE(coins);
    EXPECT_TRUE(late);
}

// Values round to one decimal and lose a trailing ".0": 12.04 gives 12 and 0.96 gives 1. Huge
// values are written out without an exponent, and NaN shows as 0.
TEST_F(RenderTest, DamageValuesReadCleanly) {
    struct Row {
        float value;
        const char* text;
    } rows[] = {{12, "12"}, {12.04f, "12"}, {7.5f, "7.5"}, {-3, "-3"}, {0.96f, "1"}, {1e20f, "100000002004087734272"},
                {NAN, "0"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(DamageNumberSpawner::FormatValue(r.value), r.text);
    }
}

TEST_F(RenderTest, RenderSettingsStartOverWithEachScene) {
    // Taken once and read after both scenes open, so opening a scene must reset the values in
    // place, not swap the object.
    RenderSettings& settings = RenderSettings::Of(tw.world());
    tw->RegisterScene(0, "foggy", [](World& w) {
        RenderSettings& s = RenderSettings::Of(w);
        s.fog = true;
        s.fogMode = FogMode::Linear;
        s.fogStartDistance = 10;
        s.fogEndDistance = 30;
    });
    tw->RegisterScene(1, "clear", [](World&) {});
    tw->OpenScene(0);
    EXPECT_TRUE(settings.fog);
    // Linear fog is (end - distance) / (end - start), clamped to 0..1: at 20 it is (30 - 20) / 20
    // = 0.5, at 5 it would be 1.25 and at 40 it would be -0.5.
    EXPECT_FLOAT_EQ(settings.FogVisibility(5), 1.0f);
    EXPECT_FLOAT_EQ(settings.FogVisibility(20), 0.5f);
    EXPECT_FLOAT_EQ(settings.FogVisibility(40), 0.0f);
    tw->OpenScene(1);
    EXPECT_FALSE(settings.fog);
    EXPECT_FLOAT_EQ(settings.FogVisibility(1000), 1.0f);
    settings.fog = true;
    settings.fogMode = FogMode::Exponential;
    settings.fogDensity = 0.1f;
    // Exponential fog is exp(-density * distance), here exp(-0.1 * 10).
    EXPECT_NEAR(settings.FogVisibility(10), std::exp(-1.0f), 1e-5f);
}

/*
 * Covers two small scene components: SettingsAfterClicking, which runs its effects when Action()
 * is called, and SetOtuline, which passes its colour on to the text beside it. The first can also
 * send an event, so the fixture builds on the telemetry one and reads the list of sent events.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/kit/SetOtuline.h"
#include "foundation/kit/SettingsAfterClicking.h"
#include "tests/services/telemetry/TelemetryFixture.h"

using namespace foundation;

namespace {

class SceneComponentsTest : public ::testing::Test, protected telemetry_test::TelemetryFixture {};

}  // namespace

TEST_F(SceneComponentsTest, ButtonAfterEffectRecoloursShowsAndReportsTheOfflineMode) {
    CreateReadyServices();
    for (bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        auto* image = tw->CreateGameObject("Picture")->AddComponent<engine::Image>();
        engine::GameObject* tick = tw->CreateGameObject("Tick");
        // Starts inactive because Action() switches _turnOffObject on, whatever the field's name
        // suggests.
        tick->SetActive(false);
        auto* effect = tw->CreateGameObject("Button")->AddComponent<SettingsAfterClicking>();
        effect->_mainImage = image;
        effect->_mainImageColor = engine::Color::Green();
        effect->_turnOffObject = tick;
        effect->isSingsOffline = offline;
        // Events may already have been sent, so the check compares against this count instead of
        // zero.
        const size_t before = SentEvents().size();
        effect->Action();
        tw.Frames(1);
        EXPECT_EQ(image->color, engine::Color::Green());
        EXPECT_TRUE(tick->activeSelf());
        EXPECT_EQ(SentEvents().size(), before + (offline ? 1 : 0));
        if (offline) {
            EXPECT_EQ(SentEvents().back(), "Game_SingsOffline");
        }
    }
    auto* effect = tw->CreateGameObject("Bare")->AddComponent<SettingsAfterClicking>();
    effect->Action();  // nothing set: nothing happens, nothing breaks
}

TEST_F(SceneComponentsTest, OutlineIsSetWhenTheTextIsCreated) {
    engine::GameObject* go = tw->CreateGameObject("Label");
    tw->BeginBuild();
    auto* text = go->AddComponent<engine::Text>();
    auto* outline = go->AddComponent<SetOtuline>();
    // Must be set before EndBuild: the outline is checked right after it, with no frame in
    // between.
    outline->color = {0.5f, 0.25f, 1.0f, 1};
    tw->EndBuild();
    EXPECT_FLOAT_EQ(text->outlineWidth, 0.106f);
    // 0.5 * 255 = 127.5 rounds to 128 and 0.25 * 255 = 63.75 rounds to 64, while 1.0 maps to 255
    // and comes back exactly.
    EXPECT_NEAR(text->outlineColor.r, 128 / 255.0f, 1e-6f) << "colours go through 8-bit channels";
    EXPECT_NEAR(text->outlineColor.g, 64 / 255.0f, 1e-6f);
    EXPECT_EQ(text->outlineColor.b, 1.0f);
}

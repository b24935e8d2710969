// The hub's small decoration and the bot chatter: the rainbow hue (its wrap), the material
// hand-out, the crates gone with the bicycle, and the chatter panel's search (a bot coming and
// going, a bot that takes no emotes, two bots, the panel switched only on a change).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ColorHsv.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "hub_character/bots/NPC.h"
#include "hub_world/chatter/BotInteractionManager.h"
#include "hub_world/decor/BananaCheck.h"
#include "hub_world/decor/RainbowImage.h"
#include "hub_world/decor/RainbowText.h"
#include "hub_world/decor/SetColorArray.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::Vector3;

void ExpectColor(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-4f);
    EXPECT_NEAR(got.g, want.g, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
}

TEST(RainbowTest, TheHueAdvancesByFrameTimeTimesSpeedAndComesBackOnceOverOne) {
    struct Case {
        float hue, frame, speed, want;
    };
    const Case cases[] = {
        {0, 0.25f, 1, 0.25f},   // a quarter turn
        {0, 0.5f, 0.5f, 0.25f}, // half speed: the whole circle takes 2 s
        {0.5f, 0.5f, 1, 1},     // exactly 1 is still on the circle
        {0.9f, 0.3f, 1, 0.2f},  // over 1: back once
        {0.8f, 1, 0.5f, 0.3f},  // a frame longer than the rest of the circle
        {0.4f, 0.1f, 0, 0.4f},  // speed 0 stands still
    };
    for (const Case& c : cases) EXPECT_NEAR(hub::RainbowColor::NextHue(c.hue, c.frame, c.speed), c.want, 1e-5f) << c.hue << " " << c.frame;

    ExpectColor(engine::HSVToRGB(0, 1, 1), {1, 0, 0, 1});
    ExpectColor(engine::HSVToRGB(1.0f / 3, 1, 1), {0, 1, 0, 1});
    ExpectColor(engine::HSVToRGB(2.0f / 3, 1, 1), {0, 0, 1, 1});
    ExpectColor(engine::HSVToRGB(1, 1, 1), {1, 0, 0, 1});
    ExpectColor(engine::HSVToRGB(0.3f, 0, 0.5f), {0.5f, 0.5f, 0.5f, 1});
}

TEST(RainbowTest, TheImageRunsThroughTheCircleAndATextlessObjectSwitchesItselfOff) {
    testing_support::TestWorld tw;
    engine::GameObject* go = tw->CreateGameObject("Bar");
    go->AddComponent<engine::RectTransform>();
    auto* image = go->AddComponent<engine::Image>();
    auto* rainbow = go->AddComponent<hub::RainbowImage>();
    rainbow->cycleSpeed = 0.5f;
    auto* lost = tw->CreateGameObject("NoText")->AddComponent<hub::RainbowText>();
    tw.Frames(20);  // 1/3 s at half a turn a second: a sixth of the circle, yellow
    EXPECT_NEAR(rainbow->hue, 1.0f / 6, 1e-4f);
    ExpectColor(image->color, {1, 1, 0, 1});
    tw.Frames(120);  // two more seconds: round once, the same colour again
    EXPECT_NEAR(rainbow->hue, 1.0f / 6, 1e-3f);
    EXPECT_FALSE(lost->enabled());
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "ColorCycler: Нет компонента Image на этом объекте!"), 1);
}

TEST(SetColorArrayTest, FiveObjectsAndTwoMaterialsGetZeroOneZeroOneZero) {
    testing_support::TestWorld tw;
    auto* hand = tw->CreateGameObject("Hand")->AddComponent<hub::SetColorArray>();
    std::vector<engine::MeshRenderer*> renderers;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* go = tw->CreateGameObject("Tile" + std::to_string(i));
        renderers.push_back(go->AddComponent<engine::MeshRenderer>());
        hand->objects.emplace_back(go);
    }
    hand->objects.emplace_back(tw->CreateGameObject("Bare"));  // no renderer: warned, skipped
    const auto a = std::make_shared<engine::Material>("A"), b = std::make_shared<engine::Material>("B");
    hand->materials = {a, b};
    auto* empty = tw->CreateGameObject("Empty")->AddComponent<hub::SetColorArray>();
    empty->objects.emplace_back(renderers[0]->gameObject());
    tw.Frames(1);
    const std::shared_ptr<engine::Material> want[] = {a, b, a, b, a};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(renderers[size_t(i)]->sharedMaterial, want[i]) << i;
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "Объект Bare не имеет компонента Renderer."), 1);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error, "Массив материалов пуст!"), 1);
}

TEST(BananaCheckTest, TheCratesAreGoneOnlyWhenTheBicycleIsOwned) {
    for (bool owned : {true, false}) {
        testing_support::TestWorld tw;
        YG::YG2::StartUp(tw.world());
        YG::YG2::saves.playerData.bicycleEquiped = owned;
        engine::GameObject* crates = tw->CreateGameObject("Crates");
        crates->AddComponent<hub::BananaCheck>();
        tw.Frames(1);
        EXPECT_EQ(crates->activeSelf(), !owned);
    }
}

// Counts how often the chatter panel is switched on.
class EnableCounter final : public engine::Behaviour {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

constexpr int kEntityLayer = 10;

class ChatterTest : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        tw->BeginBuild();
        panel = tw->CreateGameObject("ChatterPanel");
        counter = panel->AddComponent<EnableCounter>();
        panel->SetActive(false);
        manager = tw->CreateGameObject("Player")->AddComponent<hub::BotInteractionManager>();
        manager->entityLayer = 1u << kEntityLayer;
        manager->targetObject = panel;
        // Something else in reach on another layer, and a bot-less body on the layer.
        tw->CreateGameObject("Rock")->AddComponent<engine::BoxCollider>();
        engine::GameObject* ball = tw->CreateGameObject("Ball");
        ball->layer = kEntityLayer;
        ball->AddComponent<engine::BoxCollider>();
        tw->EndBuild();
        tw.Frames(1);
    }
    hub::NPC* Bot(Vector3 at) {
        tw->BeginBuild();
        engine::GameObject* go = tw->CreateGameObject("Bot");
        go->layer = kEntityLayer;
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        auto* npc = go->AddComponent<hub::NPC>();
        tw->EndBuild();
        return npc;
    }
    bool Shown() const { return panel->activeSelf(); }

    testing_support::TestWorld tw;
    engine::GameObject* panel = nullptr;
    EnableCounter* counter = nullptr;
    hub::BotInteractionManager* manager = nullptr;
};

TEST_F(ChatterTest, ABotComingNearShowsThePanelOnceAndItsLeavingHidesIt) {
    EXPECT_FALSE(Shown());  // the ball and the rock are no bots
    hub::NPC* bot = Bot({0, 0, 8});
    tw.Frames(3);
    EXPECT_FALSE(Shown());
    bot->transform()->SetPosition({0, 0, 4});
    tw.Frames(10);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(manager->currentNPC.Get(), bot);
    EXPECT_EQ(counter->enables, 1);  // not switched on again every frame
    bot->transform()->SetPosition({0, 0, 6});
    tw.Frames(1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(manager->currentNPC.Get(), nullptr);
}

TEST_F(ChatterTest, ABotThatTakesNoEmotesNeverShowsThePanelAndTheOnlyOneClearingItHidesIt) {
    hub::NPC* bot = Bot({2, 0, 0});
    bot->canInteraction = false;
    tw.Frames(3);
    EXPECT_FALSE(Shown());
    bot->canInteraction = true;
    tw.Frames(1);
    EXPECT_TRUE(Shown());
    bot->canInteraction = false;
    tw.Frames(1);
    EXPECT_FALSE(Shown());
}

// With two bots near, one of them is served; when it stops taking emotes the other takes its
// place without the panel blinking.
TEST_F(ChatterTest, TwoBotsNearServeOneAndTheOtherTakesOverWithoutThePanelSwitching) {
    hub::NPC* a = Bot({2, 0, 0});
    hub::NPC* b = Bot({-3, 0, 0});
    tw.Frames(2);
    ASSERT_TRUE(Shown());
    hub::NPC* first = manager->currentNPC.Get();
    ASSERT_TRUE(first == a || first == b);
    hub::NPC* second = first == a ? b : a;
    first->canInteraction = false;
    tw.Frames(2);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(manager->currentNPC.Get(), second);
    EXPECT_EQ(counter->enables, 1);
}

TEST_F(ChatterTest, TheButtonsPlayTheEmoteOnTheServedBotAndNothingWithoutOne) {
    manager->Fun();  // no bot: nothing
    hub::NPC* bot = Bot({1, 0, 1});
    tw.Frames(1);
    manager->Fun();
    EXPECT_TRUE(bot->isMethodCooldown);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "Fun method called - no effect"), 1);
    tw.Step(5.1f);
    manager->Friendly();
    EXPECT_TRUE(bot->isFollowingPlayer);
    tw.Step(5.1f);
    manager->Aggressive();
    EXPECT_TRUE(bot->isAggressiveCooldown);
}

}  // namespace

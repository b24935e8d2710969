/*
 * Checks the scene components UTF and UTF_Zumbrel, which put the text helpers behind static calls
 * that follow the device language. Each class publishes its own instance through its manager
 * handle, yet reading a text also works in a scene without one. Tests switch language by replacing
 * the world's DeviceLanguage service, and later reads must follow at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceLanguage.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/texts/UTF.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "tests/support/TestWorld.h"

using namespace foundation;
using engine::LogLevel;

namespace {

const LanguageDirectory kTitle{"Магазин", "Shop", "Mağaza"};

class UTFTest : public ::testing::Test {
protected:
    void SetLanguage(const char* code) { tw->SetService(std::make_shared<engine::DeviceLanguage>(code)); }

    testing_support::TestWorld tw;
};

}  // namespace

TEST_F(UTFTest, ComponentPublishesItselfAndReadsByDeviceLanguage) {
    auto* utf = tw->CreateGameObject("Texts")->AddComponent<UTF>();
    EXPECT_EQ(UTF::manager.Get(), utf);
    const std::pair<const char*, const char*> rows[] = {{"ru", "Магазин"}, {"tr", "Mağaza"}, {"en", "Shop"},
                                                         {"de", "Shop"},   {"ja-JP", "Shop"}};
    for (auto [code, expected] : rows) {
        SCOPED_TRACE(code);
        SetLanguage(code);
        EXPECT_EQ(UTF::ReadLanguageDirectory(kTitle), expected);
    }
    // With the component in the scene, the warning about a missing one must not appear.
    EXPECT_FALSE(tw.log().Contains(LogLevel::Warning, "UTF")) << tw.log().Dump();
}

TEST_F(UTFTest, BothUtilitiesKeepTheirOwnSceneInstance) {
    auto* go = tw->CreateGameObject("Texts");
    // Both sit on one object to show that the two handles are separate and neither class takes the
    // other's place.
    auto* hub = go->AddComponent<UTF>();
    auto* creature = go->AddComponent<UTF_Zumbrel>();
    EXPECT_EQ(UTF::manager.Get(), hub);
    EXPECT_EQ(UTF_Zumbrel::manager.Get(), creature);
    tw->Destroy(go);
    // Destruction is complete after a frame, and both handles must then read as empty instead of
    // pointing at a dead component.
    tw.Frames(1);
    EXPECT_FALSE(UTF::manager);
    EXPECT_FALSE(UTF_Zumbrel::manager);
}

TEST_F(UTFTest, SceneWithoutTheUtilityStillReadsAndWarnsOnce) {
    SetLanguage("tr");
    EXPECT_EQ(UTF_Zumbrel::ReadLanguageDirectory(kTitle), "Mağaza");
    EXPECT_EQ(UTF_Zumbrel::ReadLanguageDirectory(kTitle), "Mağaza");
    // Two reads, one warning: the text is still returned each time, but the log is not filled by
    // repeated calls.
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "holds no UTF_Zumbrel"), 1) << tw.log().Dump();
}

TEST_F(UTFTest, AbbreviationFollowsTheLanguagesDecimalSeparator) {
    EXPECT_EQ(UTF::AbbreviateNumber(1500.0f), "1.5K");
    EXPECT_EQ(UTF_Zumbrel::AbbreviateNumber(int64_t{2345678}), "2.34M");
    // The same calls now use a comma, as the separator is taken from the language at the moment of
    // the call.
    SetLanguage("ru");
    EXPECT_EQ(UTF::AbbreviateNumber(1500), "1,5K");
    EXPECT_EQ(UTF_Zumbrel::AbbreviateNumber(12.345f), "12,35");
}

TEST_F(UTFTest, TextToSpriteOnTheSceneInstance) {
    auto* utf = tw->CreateGameObject("Texts")->AddComponent<UTF>();
    EXPECT_EQ(UTF::manager->TextToSprite(R"(500 \uD83D\uDE01)"), "500 " + std::string(text::kCoinSpriteTag));
    EXPECT_EQ(utf->TextToSprite("50 \U0001F602"), "50 " + std::string(text::kDiamondSpriteTag));
}

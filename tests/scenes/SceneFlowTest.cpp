/*
 * Checks the way from boot to the start menu and from there into the game modes. The tests open a
 * scene by its build index, let time pass or press a button, and then read which scene is active.
 * The fixture records every scene load from the start, which shows a repeated load that the active
 * index alone would hide. Where a button should also report to analytics, the events sent before
 * and after the press are compared. A service that the scene reads while it is built must be in
 * place before the scene is opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/kit/Page.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/kit/SetScene.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "scenes/StartScene.h"
#include "tests/services/telemetry/TelemetryFixture.h"

using engine::LogLevel;

namespace {

class SceneFlowTest : public ::testing::Test, protected telemetry_test::TelemetryFixture {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        scenes::RegisterGameScenes(tw.world());
        // Subscribed before a test opens its first scene, so the list holds that load too.
        tw->sceneLoaded().Subscribe([this](int index) { loads.push_back(index); });
    }
    // A missing object gives a readable placeholder instead of a crash, so the failed comparison
    // names the object that was not found.
    std::string LabelOf(const char* objectName) {
        engine::GameObject* go = tw->Find(objectName);
        if (!go) return "(no " + std::string(objectName) + ")";
        return go->GetComponentInChildren<engine::Text>()->text();
    }
    engine::Button* ButtonOf(const char* objectName) {
        engine::GameObject* go = tw->Find(objectName);
        return go ? go->GetComponent<engine::Button>() : nullptr;
    }

    std::vector<int> loads;
};

}  // namespace

TEST_F(SceneFlowTest, BootHandsOverToTheStartSceneOnceAfterHalfASecond) {
    ASSERT_TRUE(tw->OpenScene(0));
    // The two steps straddle the half second: at 0.45 the boot scene is still active, and at 0.55
    // the start scene has taken over.
    tw.Step(0.45f);
    EXPECT_EQ(tw->activeSceneIndex(), 0);
    tw.Step(0.1f);
    EXPECT_EQ(tw->activeSceneIndex(), 1);
    tw.Step(15);  // the ad service finishes its start-up meanwhile
    EXPECT_EQ(tw->activeSceneIndex(), 1);
    // The active index would still be 1 after a second load of the same scene, so the recorded
    // loads are counted.
    EXPECT_EQ(std::count(loads.begin(), loads.end(), 1), 1) << "build index 1 is loaded once";
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 0) << tw.log().Dump();
}

TEST_F(SceneFlowTest, StartSceneTextsFollowTheDeviceLanguage) {
    struct Row {
        const char* language;
        const char* zumbrelMode;
        const char* settingsTitle;
    };
    // A tag with a region such as tr-TR resolves to its language, and one without texts, here
    // German, falls back to English.
    const Row rows[] = {{"ru", "Укради Зумбреля", "Настройки"},
                        {"en", "Steal a Zumbrel", "Settings"},
                        {"tr-TR", "Bir Zumbrel çal", "Ayarlar"},
                        {"de", "Steal a Zumbrel", "Settings"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        // Replaced before the scene is opened, since the labels take their language as the scene
        // is set up.
        tw->SetService(std::make_shared<engine::DeviceLanguage>(row.language));
        ASSERT_TRUE(tw->OpenScene(1));
        EXPECT_EQ(LabelOf("Mode15"), row.zumbrelMode);
        engine::GameObject* settings = nullptr;
        // The settings page may be closed at this point, so inactive pages are searched as well.
        for (foundation::Page* page : tw->FindObjectsOfType<foundation::Page>(true))
            if (page->pageName == "Settings") settings = page->gameObject();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->transform()->Find("Panel/Title")->gameObject()->GetComponent<engine::Text>()->text(),
                  row.settingsTitle);
    }
}

TEST_F(SceneFlowTest, ModeButtonsOpenTheirSceneAndReportTheMainModes) {
    CreateReadyServices();
    for (const scenes::StartMenuEntry& entry : scenes::kStartMenu) {
        SCOPED_TRACE(entry.buildIndex);
        ASSERT_TRUE(tw->OpenScene(1));
        // Taken once the start scene is open, so events from opening it are not counted as the
        // button's.
        const size_t sentBefore = SentEvents().size();
        engine::Button* button = ButtonOf(("Mode" + std::to_string(entry.buildIndex)).c_str());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->Press());
        tw.Frames(2);
        EXPECT_EQ(tw->activeSceneIndex(), entry.buildIndex);
        const std::vector<std::string> sent = SentEvents();
        const char* expected = foundation::SetScene::AnalyticsNameFor(entry.buildIndex);
        // A mode with a name sends exactly one event and a mode without one sends none. The
        // assertion also guards the read of the last event below.
        ASSERT_EQ(sent.size(), sentBefore + (expected ? 1 : 0));
        if (expected) {
            EXPECT_EQ(sent.back(), expected);
        }
    }
    // Making one side a string compares the characters; two plain C strings would be compared by
    // address.
    EXPECT_EQ(foundation::SetScene::AnalyticsNameFor(2), std::string("Game_Morvale"));
    EXPECT_EQ(foundation::SetScene::AnalyticsNameFor(21), std::string("Game_SingsZumbrel"));
}

TEST_F(SceneFlowTest, AButtonWithAnIndexOutsideTheBuildDoesNothing) {
    CreateReadyServices();
    ASSERT_TRUE(tw->OpenScene(1));
    // The component is called directly, with no button object around it. An index without a scene
    // must leave the start scene active, send no event and log an error that names the index.
    auto* broken = tw->CreateGameObject("BrokenButton")->AddComponent<foundation::SetScene>();
    broken->scene = 40;
    const size_t sentBefore = SentEvents().size();
    broken->OpenScene();
    tw.Frames(2);
    EXPECT_EQ(tw->activeSceneIndex(), 1);
    EXPECT_EQ(SentEvents().size(), sentBefore);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "no scene with build index 40"));
}

/*
 * Tests the QA tools and small scene helpers, from the age question and the on-screen log to the
 * save window, tracing and dressing. Apart from the colour check, which calls a static function,
 * each case gets a TestWorld of its own, builds just the objects it needs and sets their fields
 * before the first frame or call. It then acts through frames, keys, button presses or direct
 * calls and reads the result from the stored preferences, the log or the objects themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/AndroidDevice.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/wallets/ValueSystem.h"
#include "services/ads/AgeGatePopup.h"
#include "services/ads/AgeGateService.h"
#include "services/telemetry/FirebaseInitializer.h"
#include "services/tools/CanvasAndTextToggle.h"
#include "services/tools/CreateCloth.h"
#include "services/tools/OpenTikTok.h"
#include "services/tools/QAConsoleUI.h"
#include "services/tools/QALog.h"
#include "services/tools/SaveInfoGUI.h"
#include "services/tools/TestDraw.h"
#include "tests/support/RecordingDebugGui.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace services;

namespace {

// The popup as the start scene builds it: four buttons on one object.
GameObject* MakePopup(World& w) {
    GameObject* go = w.CreateGameObject("AgeGatePopup");
    auto* popup = go->AddComponent<AgeGatePopup>();
    // Gives each button a child object of its own. The test looks the children up by these names,
    // so the names here and in its table have to agree.
    auto button = [&](const char* name) { return w.CreateGameObject(name, go->transform())->AddComponent<Button>(); };
    popup->under13 = button("Under13");
    popup->between13and15 = button("13to15");
    // The fields are named by a lower bound and the objects by the range: over16 holds the button
    // for 16 to 17, and only over18 is open-ended.
    popup->over16 = button("16to17");
    popup->over18 = button("18plus");
    return go;
}

TEST(AgeGateTest, EachButtonStoresItsGroupAndClosesThePopup) {
    struct Row {
        const char* button;
        const char* stored;
    };
    const Row rows[] = {{"Under13", "age_under13"}, {"13to15", "age_13_15"}, {"16to17", "age_16_17"}, {"18plus", "age_18"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        testing_support::TestWorld tw;
        auto* gate = tw->CreateGameObject("AgeGateService")->AddComponent<AgeGateService>();
        gate->requireAgeGate = true;
        // The prefab is a function that the gate calls to build the popup in its own world.
        gate->popupPrefab = MakePopup;
        std::string chosen;
        auto connection = AgeGatePopup::OnAgeChosen().Subscribe([&](const std::string& v) { chosen = v; });
        tw.Frames(2);
        ASSERT_TRUE(gate->popup());
        tw->FindObjectOfType<AgeGatePopup>()->transform()->Find(row.button)->gameObject()->GetComponent<Button>()->Press();
        // The popup is gone only after a frame has run, so popup() is read after it.
        tw.Frames(1);
        // The signal is static and the handler writes to a local of this row, so it is taken off
        // before that local goes out of scope.
        AgeGatePopup::OnAgeChosen().Unsubscribe(connection);
        EXPECT_EQ(tw.prefs().GetString("age_group"), row.stored);
        EXPECT_EQ(chosen, row.stored);
        EXPECT_FALSE(gate->popup()) << "the popup is gone";
    }
}

TEST(AgeGateTest, AskedOnlyWhenRequiredAndNothingIsStored) {
    struct Row {
        bool required;
        bool stored;
        bool asked;
    };
    // The fields are required, stored and asked. A stored group beats the requirement, so the
    // second row shows no popup although the gate is required.
    for (const Row& row : {Row{true, false, true}, Row{true, true, false}, Row{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << row.required << row.stored);
        testing_support::TestWorld tw;
        // Has to be stored before the gate runs its first frame, because that is when it decides
        // whether to ask.
        if (row.stored) tw.prefs().SetString("age_group", "age_16_17");
        auto* gate = tw->CreateGameObject("AgeGateService")->AddComponent<AgeGateService>();
        gate->requireAgeGate = row.required;
        gate->popupPrefab = MakePopup;
        tw.Frames(2);
        EXPECT_EQ(bool(gate->popup()), row.asked);
    }
}

class QATest : public ::testing::Test {
protected:
    // Sets the limit and the text target before any frame runs, so the log works with them from
    // its start.
    QALog* MakeLog(int maxLines) {
        auto* log = tw->CreateGameObject("QALog")->AddComponent<QALog>();
        log->maxLines = maxLines;
        log->logText = tw->CreateGameObject("LogText")->AddComponent<Text>();
        return log;
    }
    testing_support::TestWorld tw;
};

TEST_F(QATest, TheBufferStartsAgainFromTrimmedAtTheEntryPastMaxLines) {
    QALog* log = MakeLog(500);
    // Fills the buffer exactly to its limit, which must not trim it yet.
    for (int i = 1; i <= 500; ++i) QALog::Log("line " + std::to_string(i));
    tw.Frames(1);
    EXPECT_EQ(log->lines(), 500);
    EXPECT_NE(log->bufferText().find("[LOG] line 500\n"), std::string::npos);
    // The entry past the limit empties the whole buffer and is itself not kept: 501 leaves only
    // the marker, and 502 is the first line after it. Lines from the engine's own log arrive here
    // as well as those from QALog::Log.
    Log::Warning("line 501");
    tw.Frames(1);
    EXPECT_EQ(log->bufferText(), "[trimmed]\n");
    Log::Error("line 502");
    tw.Frames(1);
    EXPECT_EQ(log->bufferText(), "[trimmed]\n09:30:00 [ERR] line 502\n");
    EXPECT_FALSE(tw.log().Contains("line 0")) << "the start line never reaches the screen";
}

TEST_F(QATest, TheScreenRefreshesAtMostOnceARealSecondAlsoWhilePaused) {
    QALog* log = MakeLog(500);
    // Stops scaled time, so a refresh timer that used it would never come round again after the
    // first refresh.
    tw->SetTimeScale(0);
    // New text arrives on every frame, so the number of refreshes is held down by the time limit
    // alone and not by a lack of changes.
    for (int frame = 0; frame < 150; ++frame) {
        QALog::Log("tick");
        tw.Frames(1);
    }
    EXPECT_EQ(log->refreshes(), 3);  // at 0, 1 and 2 s of real time
    EXPECT_NE(log->logText->text().find("[LOG] tick"), std::string::npos);
}

TEST_F(QATest, WithoutAnAdServiceTheButtonsWriteOnlyTheirLines) {
    // The console is created alone, without ad, update or Firebase services, so each button has to
    // cope with a missing one.
    auto* console = tw->CreateGameObject("QAConsoleUI")->AddComponent<QAConsoleUI>();
    console->stateText = tw->CreateGameObject("State")->AddComponent<Text>();
    tw.Frames(1);
    console->ShowBannerTop();
    console->TryShowInterstitial();
    console->TryShowRewarded();
    console->CheckUpdate();
    console->CopyLogs();
    for (const char* line : {"Show Banner (Top)", "Try Show Interstitial", "AdMobService == null", "Try Show Rewarded",
                             "CheckForUpdate()", "AppUpdateService not found", "Copy debug log",
                             "FirebaseInitializer not found"})
        EXPECT_TRUE(tw.log().Contains(line)) << line;
    // One line each from the interstitial and the rewarded button. The banner button writes only
    // its own label.
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "AdMobService == null"), 2);

    tw.prefs().SetString("age_group", "age_18");
    // The state text is renewed at intervals and not on each change, so time has to pass before
    // the new group shows.
    tw.Step(0.6f);
    EXPECT_NE(console->stateText->text().find("Age group: age_18"), std::string::npos);
    console->ResetSaves();
    tw.Step(1);
    // Resetting the saves also removes the stored age group. Without an ad service the other three
    // values fall back to False.
    EXPECT_EQ(console->stateText->text(),
              "Consent CanRequestAds: False\nInterstitial ready: False\nRewarded ready: False\nAge group: (not selected)");
}

TEST_F(QATest, AFailedClipboardWriteIsNotReportedAsCopied) {
    tw->CreateGameObject("FirebaseInitializer")->AddComponent<FirebaseInitializer>();
    FirebaseInitializer* reporting = FirebaseInitializer::Instance().Get();
    ASSERT_TRUE(reporting);
    EXPECT_TRUE(reporting->CopyLogsToClipboard());
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    EXPECT_EQ(tw->GetSystem<Clipboard>().text().rfind("=== FIREBASE DEBUG LOG ===", 0), 0u);
    // Replaces the clipboard's writer by one that fails, so the return value has to come from the
    // write and not merely from the attempt.
    tw->GetSystem<Clipboard>().SetWriter([](const std::string&) { return false; });
    EXPECT_FALSE(reporting->CopyLogsToClipboard());
    // Still the single line of the first copy; the failed one adds a warning instead.
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "[DEBUG] Logs copied to clipboard"), 1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "could not be copied"));
}

TEST(OpenTikTokTest, TheAppWhenInstalledElseTheBrowser) {
    // started and opened list what must have gone to the app and to the browser, and both are
    // empty when nothing may open. A null line means that the log is not checked.
    struct Row {
        const char* name;
        bool installed;
        std::string deepLink;
        bool activityFails;
        std::string url;
        std::vector<ViewIntent> started;
        std::vector<std::string> opened;
        const char* line;
    };
    const std::string url = "https://www.example.com/@zumbrel.game";
    const std::string pkg = "com.example.clips";
    // Without a deep link the app gets the profile address and the new-task flag; with one it gets
    // the deep link and no flags. If the app refuses, the browser opens the profile address, not
    // the deep link. An empty address and a file address open nothing and leave a log line.
    const Row rows[] = {
        {"no app", false, "", false, url, {}, {url}, nullptr},
        {"app", true, "", false, url, {{url, pkg, AndroidDevice::FLAG_ACTIVITY_NEW_TASK}}, {}, nullptr},
        {"deep link", true, "clips://user/zumbrel", false, url, {{"clips://user/zumbrel", pkg, 0}}, {}, nullptr},
        {"refusing app", true, "clips://user/zumbrel", true, url, {}, {url}, "Не удалось открыть приложение по пакету: "},
        {"empty address", false, "", false, "", {}, {}, "profileUrl не задан."},
        {"file address", false, "", false, "file:///etc/passwd", {}, {}, "[URL] Not opened"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testing_support::TestWorld tw;
        AndroidDevice& android = tw->GetSystem<AndroidDevice>();
        if (row.installed) android.settings().installedPackages = {pkg};
        android.settings().activityFails = row.activityFails;
        auto* link = tw->CreateGameObject("OpenTikTok")->AddComponent<OpenTikTok>();
        link->uriSchemeApp = row.deepLink;
        link->profileUrl = row.url;
        link->OnOpenTikTok();
        EXPECT_EQ(android.started(), row.started);
        EXPECT_EQ(tw->GetSystem<UrlOpener>().opened(), row.opened);
        if (row.line) {
            EXPECT_TRUE(tw.log().Contains(row.line)) << tw.log().Dump();
        }
    }
}

TEST(SaveInfoGUITest, StatusColours) {
    const Color green{0, 1, 0, 1}, red{1, 0, 0, 1}, yellow{1, 0.92156863f, 0.015686275f, 1}, blue{0, 0, 1, 1};
    struct Row {
        const char* status;
        Color color;
    };
    // The second row has both the success mark and the word for error and is still green, so the
    // mark has to be tested before the word. A text without a known mark or word stays white.
    const Row rows[] = {{"✅ Успешно сохранено", green}, {"✅ но Ошибка", green}, {"❌ Ошибка записи", red},
                        {"⚠️ Нет сохранений", yellow},  {"🔄 Данные сброшены", blue}, {"Не инициализировано", Color::White()}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.status);
        EXPECT_EQ(SaveInfoGUI::StatusColor(row.status), row.color);
    }
}

// Holds a started save system, the window and a recorder that takes the place of the screen.
class SaveInfoGUITestWorld : public ::testing::Test {
protected:
    void SetUp() override {
        YG::YG2::StartUp(tw.world());
        SaveInfoGUI::CreateGUI(tw.world());
        // The second call is deliberate: it has to find the existing window, which the first test
        // checks by counting one window and one log line.
        SaveInfoGUI::CreateGUI(tw.world());
        tw.Frames(1);
        window = SaveInfoGUI::Instance();
    }
    // Runs a frame with the key down and another with it up, so that the next call counts as a new
    // press.
    void Key(KeyCode key) {
        tw->GetSystem<Input>().PressKey(key);
        tw.Frames(1);
        tw->GetSystem<Input>().ReleaseKey(key);
        tw.Frames(1);
    }
    // Clears the recorder first, so items left from an earlier draw cannot pass for a visible
    // window. Buttons take effect while the window is drawn, so this also carries out a press made
    // with gui.Press.
    bool Drawn() {
        gui.Clear();
        tw->GetSystem<DebugGuiSystem>().Draw(gui);
        return !gui.items().empty();
    }
    testing_support::TestWorld tw;
    testing_support::RecordingDebugGui gui;
    SaveInfoGUI* window = nullptr;
};

TEST_F(SaveInfoGUITestWorld, OneWindowAtItsPlaceAndTheKeysInOrder) {
    ASSERT_TRUE(window);
    EXPECT_EQ(tw->FindObjectsOfType<SaveInfoGUI>().size(), 1u);
    EXPECT_EQ(tw.log().Count(LogLevel::Info, "SaveInfoGUI создан автоматически"), 1);
    EXPECT_EQ(window->windowRect, (Rect{10, 10, 450, 300}));
    EXPECT_TRUE(Drawn());
    Key(KeyCode::F2);
    EXPECT_TRUE(window->showGUI) << "F2 while shown changes nothing";
    Key(KeyCode::F1);
    EXPECT_FALSE(Drawn());
    Key(KeyCode::F2);
    EXPECT_TRUE(Drawn());
}

TEST_F(SaveInfoGUITestWorld, LoadWritesTheWaitingSaveFirstAndResetNeedsOnePress) {
    YG::YG2::saves.playerData.balance = 777;
    YG::YG2::SaveProgress();
    YG::YG2::saves.playerData.balance = 888;
    // 777 has been written, while 888 is held back. A load that skipped the waiting save would
    // bring back 777.
    YG::YG2::SaveProgress();  // within 0.5 s: waiting
    const int scene = tw->activeSceneIndex();
    Drawn();
    gui.Press("📂 Загрузить");
    Drawn();
    EXPECT_EQ(YG::YG2::saves.playerData.balance, 888) << "the waiting save was written before the load";
    gui.Press("❌ Сбросить");
    Drawn();
    // A single press is enough: the balance returns to its starting 500 and the stored record is
    // removed.
    EXPECT_EQ(YG::YG2::saves.playerData.balance, 500);
    EXPECT_FALSE(tw.prefs().HasKey("YG2_SavesData"));
    // Gives a requested scene change the frames to happen before the index is compared.
    tw.Frames(2);
    EXPECT_EQ(tw->activeSceneIndex(), scene) << "no scene is loaded";
}

TEST(CanvasAndTextToggleTest, TwoPressesOfCLeaveEveryCanvasOn) {
    testing_support::TestWorld tw;
    tw->CreateGameObject("Toggle")->AddComponent<CanvasAndTextToggle>();
    auto* on = tw->CreateGameObject("On")->AddComponent<Canvas>();
    auto* off = tw->CreateGameObject("Off")->AddComponent<Canvas>();
    // The three canvases start out enabled, disabled and on an inactive object, so the toggle has
    // to reach all of them whatever their state.
    off->SetEnabled(false);
    GameObject* hidden = tw->CreateGameObject("Hidden");
    auto* inactive = hidden->AddComponent<Canvas>();
    hidden->SetActive(false);
    Input& input = tw->GetSystem<Input>();
    for (int press = 0; press < 2; ++press) {
        input.PressKey(KeyCode::C);
        tw.Frames(1);
        input.ReleaseKey(KeyCode::C);
        tw.Frames(1);
        // The first press turns everything off and the second everything on. The canvas that began
        // disabled ends up enabled, since earlier states are not restored.
        const bool expected = press == 1;
        EXPECT_EQ(on->enabled(), expected);
        EXPECT_EQ(off->enabled(), expected);
        EXPECT_EQ(inactive->enabled(), expected);
    }
}

TEST(TestDrawTest, TracingIsRatedByTheOutlinePointsItPassesNear) {
    struct Row {
        int near;
        float accuracy;
        const char* verdict;
    };
    // The accuracy is the share of the ten outline points with a drawn point near them: 8 of 10
    // gives 80 and passes, 7 of 10 gives 70 and fails.
    for (const Row& row : {Row{8, 80, "Вы успешны! 🎉"}, Row{7, 70, "Попробуйте снова! ❌"}, Row{10, 100, "Вы успешны! 🎉"}}) {
        SCOPED_TRACE(row.near);
        testing_support::TestWorld tw;
        auto* draw = tw->CreateGameObject("TestDraw")->AddComponent<TestDraw>();
        for (int i = 0; i < 10; ++i) draw->outline.push_back({float(i), 0, 0});
        // Each drawn point lies 0.05 from one outline point and 1 from the previous drawn one, so
        // it is near enough to count and far enough not to be skipped.
        for (int i = 0; i < row.near; ++i) draw->AddPoint({float(i) + 0.05f, 0, 0});
        EXPECT_FLOAT_EQ(draw->CheckDrawing(), row.accuracy);
        EXPECT_TRUE(tw.log().Contains(row.verdict));
        // Rating uses up the drawing, so the next one starts from nothing.
        EXPECT_TRUE(draw->points.empty());
    }
}

TEST(TestDrawTest, PointsCloserThanTheToleranceAreSkippedAndNoOutlineWarns) {
    testing_support::TestWorld tw;
    auto* draw = tw->CreateGameObject("TestDraw")->AddComponent<TestDraw>();
    draw->AddPoint({0, 0, 0});
    // Only 0.05 from the last point, so it is skipped; the one at 0.2 is kept, which makes two
    // points.
    draw->AddPoint({0.05f, 0, 0});
    draw->AddPoint({0.2f, 0, 0});
    EXPECT_EQ(draw->points.size(), 2u);
    EXPECT_FLOAT_EQ(draw->CheckDrawing(), 0);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "no outline points"));
}

TEST(CreateClothTest, EachPieceFollowsTheFiguresPartOfItsName) {
    testing_support::TestWorld tw;
    GameObject* player = tw->CreateGameObject("Player");
    GameObject* figure = tw->CreateGameObject("Figure", player->transform());
    GameObject* torso = tw->CreateGameObject("Torso", figure->transform());
    GameObject* arm = tw->CreateGameObject("LeftArm", torso->transform());
    auto* cloth = tw->CreateGameObject("CreateCloth")->AddComponent<CreateCloth>();
    // The figure is the root of the search for parts, while the wearable itself is hung beside it
    // under the figure's parent.
    cloth->playerSkin = figure->transform();
    cloth->skin = [](World& w) {
        GameObject* coat = w.CreateGameObject("Coat");
        w.CreateGameObject("Torso", coat->transform());
        w.CreateGameObject("LeftArm", coat->transform());
        w.CreateGameObject("Badge", coat->transform());
        return coat;
    };
    GameObject* coat = cloth->Dress();
    ASSERT_TRUE(coat);
    EXPECT_EQ(coat->transform()->GetParent(), player->transform());
    // The arm was there first, so the coat's piece is the second child. It is added to the part
    // and replaces nothing.
    ASSERT_EQ(torso->transform()->childCount(), 2);
    EXPECT_EQ(torso->transform()->GetChild(1)->gameObject()->name, "Torso");
    // The arm sits below the torso, so parts have to be found at any depth and not just among the
    // figure's direct children.
    EXPECT_EQ(arm->transform()->GetChild(0)->gameObject()->name, "LeftArm");
    EXPECT_EQ(coat->transform()->childCount(), 1) << "a piece without a part stays on the wearable";

    // Without a figure nothing is put on: the call returns null and warns.
    cloth->playerSkin = nullptr;
    EXPECT_FALSE(cloth->Dress());
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "No player figure"));
}

}  // namespace

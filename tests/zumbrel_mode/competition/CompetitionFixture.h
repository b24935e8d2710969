// The smallest competition scene: the save facade, the competition's rules, the wallet, a registry
// of participants (the real player first unless told otherwise), the page manager with the
// one-time page, the race with its texts and results page, and the unlock track over a small
// catalogue with its progress view, reveal point, camera and canvases.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/creature_kit/PageManager_Zumbrel.h"
#include "foundation/kit/Page.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/SaveJsonWriter.h"
#include "foundation/save/YG2.h"
#include "foundation/save/YG2Initializer.h"
#include "scenes/ZumbrelPrefabs.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/competition/StealZumbrelCompetition.h"
#include "zumbrel_mode/competition/ZumbrelUnlockSystem.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/StealRules.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace competition_test {

using zumbrel::Player_Zumbrel;
using zumbrel::RareType;
using zumbrel::Zumbrel;
using zumbrel::ZumbrelPtr;

// A track creature with its reveal model (unless told otherwise).
inline ZumbrelPtr TrackCreature(const std::string& id, RareType rare = RareType::Rare, bool withModel = true) {
    auto z = std::make_shared<Zumbrel>();
    z->id = id;
    // The name and icon derive from the id, so "A" gives "Name A" and "icon/A" and a test can tell
    // from the view which creature is shown.
    z->zumbrelName = "Name " + id;
    z->icon = "icon/" + id;
    z->rare = rare;
    z->mutation = zumbrel::ZumbrelMutation::PVPRubin;
    // Made last because the prefab is built from the definition as filled in above. Without a
    // model the field stays unset, which gives tests a creature that has nothing to reveal.
    if (withModel) z->prefabInAnimation = scenes::MakeZumbrelRevealPrefab(*z);
    return z;
}

// A test first changes the set-up fields and, if it needs a saved record, calls Store(); then
// comes Build(), and only after that SetMoney() and the pointers below. Fields changed after
// Build() have no effect on the scene already built.
class CompetitionTest : public ::testing::Test {
protected:
    // Scene set-up, read by Build().
    int participants = 3;     // the real player and bots
    // When false, the first participant becomes a bot too; the number of participants stays the
    // same.
    bool withRealPlayer = true;
    // When false, no participants are made at all, so `people` stays empty and SetMoney() changes
    // nothing.
    bool withRegistry = true;
    // The catalogue and the unlock track both receive this list, so they share the same
    // definitions.
    std::vector<ZumbrelPtr> track = {TrackCreature("A"), TrackCreature("B"), TrackCreature("C")};

    // Runs before the test body, so the save facade is started before a test can store a record or
    // open the scene.
    void SetUp() override { YG::YG2::StartUp(tw.world()); }

    // Puts `record` on the device, as a previous run left it; the scene's loader reads it.
    void Store(const YG::SavesYG& record) { tw.prefs().SetString("YG2_SavesData", YG::SaveJsonWriter::ToText(record)); }

    // Builds and starts the scene (one frame runs).
    void Build() {
        // The scene is registered as a builder and not built in place, so each opening runs
        // BuildScene again with the fields as they stand at that moment.
        tw->RegisterScene(0, "CompetitionTest", [this](engine::World& w) { BuildScene(w); });
        tw->OpenScene(0);
        tw.Frames(1);
    }

    // Sets every participant's race money, in registry order.
    void SetMoney(const std::vector<int>& money) {
        // Stops at the shorter of the two lists: two amounts for three participants leave the
        // third one's money as it was.
        for (size_t i = 0; i < money.size() && i < people.size(); ++i) {
            people[i]->localMoney = money[i];
            // The wallet's scene money is the real player's figure.
            if (people[i]->thisRealPlayer) wallet->localMoney = money[i];
        }
    }
    // A missing text yields a readable "(none)", so a comparison fails with a message and does not
    // dereference null.
    std::string Text(const engine::Text* t) const { return t ? t->text() : "(none)"; }
    // Reads the record in memory, not the text stored on the device.
    int Diamonds() const { return YG::YG2::saves.playerData.wallet.diamonds; }

    testing_support::TestWorld tw;
    std::vector<Player_Zumbrel*> people;  // registry order
    // These pointers refer to objects of the world and do not own them. They are null before
    // Build() and are set anew whenever the scene is built.
    zumbrel::StealZumbrelCompetition* race = nullptr;
    zumbrel::ZumbrelUnlockSystem* unlocks = nullptr;
    foundation::ValueSystem_Zumbrel* wallet = nullptr;
    foundation::Page* infoPage = nullptr;
    engine::GameObject* resultsPage = nullptr;
    engine::GameObject* interfaceCanvas = nullptr;
    engine::GameObject* revealTexts = nullptr;
    engine::FollowCamera* revealCamera = nullptr;
    engine::Transform* revealPoint = nullptr;

private:
    // Parents the text to interfaceCanvas, so the canvas has to exist before the first call.
    engine::Text* MakeText(engine::World& w, const char* name) {
        engine::GameObject* go = w.CreateGameObject(name, interfaceCanvas->transform());
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Text>();
    }

    void BuildScene(engine::World& w) {
        w.CreateGameObject("YG2Initializer")->AddComponent<YG::YG2Initializer>();
        w.CreateGameObject("Rules")->AddComponent<zumbrel::StealRules>()->isCompetition = true;
        wallet = w.CreateGameObject("Wallet")->AddComponent<foundation::ValueSystem_Zumbrel>();
        // Starts at the participants' own starting sum, as the wallet mirrors the real player's
        // race money.
        wallet->localMoney = Player_Zumbrel::START_LOCAL_MONEY;
        interfaceCanvas = w.CreateGameObject("Interface");
        interfaceCanvas->AddComponent<engine::RectTransform>();

        // Drops the pointers of an earlier build, which would otherwise stand in front of the new
        // participants and shift the registry order.
        people.clear();
        if (withRegistry) {
            auto* registry = w.CreateGameObject("Players")->AddComponent<foundation::PlayersManager_Zumbrel>();
            for (int i = 0; i < participants; ++i) {
                // Only the first participant can be the real one, so his index in `people` is 0
                // whenever he exists.
                const bool real = withRealPlayer && i == 0;
                auto* p = w.CreateGameObject(real ? "Player" : "Bot")->AddComponent<Player_Zumbrel>();
                p->thisRealPlayer = real;
                // A bot's nickname is padded, as in " Bot1 ", so a text that shows it reveals
                // whether the spaces were kept or trimmed.
                p->nickname = real ? "You" : " Bot" + std::to_string(i) + " ";
                registry->allPlayers.emplace_back(p);
                if (real) registry->realPlayer = p;
                people.push_back(p);
            }
        }

        engine::GameObject* pageObject = w.CreateGameObject("MutationInfoPage");
        infoPage = pageObject->AddComponent<foundation::Page>();
        infoPage->pageName = "MutationInfo";
        // Closed before the page manager is created, so the page is inactive from the start and a
        // test can see it open.
        pageObject->SetActive(false);
        w.CreateGameObject("Pages")->AddComponent<foundation::PageManager_Zumbrel>();

        auto* catalogue = w.CreateGameObject("Catalogue")->AddComponent<zumbrel::ZumbrelManager>();
        // With a count of zero the manager serves as the list of definitions, without creatures of
        // its own in the scene.
        catalogue->circleSpawnCount = 0;
        catalogue->allZumbrels = track;

        unlocks = w.CreateGameObject("Unlocks")->AddComponent<zumbrel::ZumbrelUnlockSystem>();
        unlocks->zumbrelMemes = track;
        engine::GameObject* view = w.CreateGameObject("Progress", interfaceCanvas->transform());
        view->AddComponent<engine::RectTransform>();
        unlocks->_displayView = view;
        engine::GameObject* sliderObject = w.CreateGameObject("Slider", view->transform());
        sliderObject->AddComponent<engine::RectTransform>();
        unlocks->_progressSlider = sliderObject->AddComponent<engine::Slider>();
        unlocks->_progressDisplay = MakeText(w, "Count");
        unlocks->_zumbrelName = MakeText(w, "Name");
        engine::GameObject* icon = w.CreateGameObject("Icon", view->transform());
        icon->AddComponent<engine::RectTransform>();
        unlocks->_zumbrelIcon = icon->AddComponent<engine::Image>();
        engine::GameObject* point = w.CreateGameObject("RevealPoint");
        // Lies 50 units above the origin, apart from the participants, who are left where they
        // were created.
        point->transform()->SetPosition({0, 50, 0});
        revealPoint = point->transform();
        unlocks->_pointForAnim = revealPoint;
        revealCamera = w.CreateGameObject("RevealCamera")->AddComponent<engine::FollowCamera>();
        // Begins at the idle priority, so a test can tell when a reveal raises it and when it is
        // handed back.
        revealCamera->SetPriority(zumbrel::ZumbrelUnlockSystem::IDLE_CAMERA_PRIORITY);
        unlocks->_animCamera = revealCamera;
        unlocks->_canvas = interfaceCanvas;
        revealTexts = w.CreateGameObject("RevealTexts");
        revealTexts->AddComponent<engine::RectTransform>();
        unlocks->_canvasAnim = revealTexts;
        // The two reveal labels hang under interfaceCanvas, not under revealTexts. Switching
        // revealTexts on or off therefore does not change their own active state, and tests should
        // watch revealTexts itself for that.
        unlocks->_zumbrelName_anim = MakeText(w, "RevealName");
        unlocks->_zumbrelRare_anim = MakeText(w, "RevealRarity");
        // Hidden at the start, so that its appearance marks a running reveal.
        revealTexts->SetActive(false);

        race = w.CreateGameObject("Race")->AddComponent<zumbrel::StealZumbrelCompetition>();
        race->timerText = MakeText(w, "Timer");
        race->top1Text = MakeText(w, "Top1");
        race->top2Text = MakeText(w, "Top2");
        race->top3Text = MakeText(w, "Top3");
        race->leaderboardText = MakeText(w, "Leaderboard");
        race->_resultsText = MakeText(w, "Results");
        resultsPage = w.CreateGameObject("Results");
        // Hidden before the race receives it, so an active page means that results were shown.
        resultsPage->SetActive(false);
        race->_page = resultsPage;
    }
};

}  // namespace competition_test

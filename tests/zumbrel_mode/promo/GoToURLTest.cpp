// The cross-promotion button: one reward per advertised app, however many buttons name it; every
// tap opens the store page and logs "go_game" with the app's package.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/UrlOpener.h"
#include "foundation/save/YG2.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/promo/GoToURL.h"

namespace {

using zumbrel::GoToURL;

// Two buttons advertise the same app, and each is tapped once. The first tap pays the reward and
// records the app id in the saved data; the second finds the id there and only opens the page and
// logs, so reward and taps are counted separately.
TEST(GoToURLTest, TheFirstTapForAnAppRewardsOnceAndEveryTapOpensItsPage) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    tw->BeginBuild();
    std::vector<GoToURL*> buttons;
    for (int i = 0; i < 2; ++i) {
        auto* button = tw->CreateGameObject("Promo")->AddComponent<GoToURL>();
        button->id = "sky_tumble";
        button->_package = "com.example.skytumble";
        button->_offObject = tw->CreateGameObject("Marker", button->transform());
        buttons.push_back(button);
    }
    tw->EndBuild();
    tw.Frames(1);
    for (GoToURL* button : buttons) EXPECT_TRUE(button->_offObject->activeSelf());

    buttons[0]->Action();
    buttons[1]->Action();
    const YG::PlayerData& data = YG::YG2::saves.playerData;
    // One reward for two taps; a reward per button would make 100.
    EXPECT_EQ(data.wallet.diamonds, 50);
    EXPECT_EQ(data.winDrevikBalance, 50);
    EXPECT_EQ(data.gamesDownload, (std::vector<std::string>{"sky_tumble"}));
    // The second button's marker goes off too, although its own tap paid nothing.
    for (GoToURL* button : buttons) EXPECT_FALSE(button->_offObject->activeSelf());
    EXPECT_EQ(tw->GetSystem<engine::UrlOpener>().opened().size(), 2u);
    EXPECT_EQ(tw->GetSystem<engine::UrlOpener>().opened()[0], GoToURL::StorePage("com.example.skytumble"));
    int logged = 0;
    // The whole record is searched as text, so the check doesn't depend on which field carries the
    // package.
    for (const auto& record : tw->GetSystem<engine::AnalyticsSdk>().journal())
        if (record.value("name", "") == "go_game" && record.dump().find("com.example.skytumble") != std::string::npos) ++logged;
    EXPECT_EQ(logged, 2);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Info, "GO TO GAME COMPLETE"), 1);
}

}  // namespace

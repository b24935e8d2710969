// The coin popup: "+N" with the coin sprite, up for 1.5 s of game time after the last gain.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/kit/MoneyRewardView.h"
#include "scenes/ZumbrelPeriphery.h"
#include "tests/support/TestWorld.h"

namespace {

TEST(CoinPopupTest, TheLastOfTwoGainsShowsAndTheHideCountsFromIt) {
    testing_support::TestWorld tw;
    // Building between BeginBuild and EndBuild lets the popup wake only once the canvas and its
    // children all stand, as in a scene load.
    tw->BeginBuild();
    engine::GameObject* canvas = tw->CreateGameObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    foundation::MoneyRewardView* popup = scenes::BuildCoinPopup(tw.world(), canvas->transform());
    tw->EndBuild();
    tw.Frames(1);
    engine::GameObject* text = popup->_value->gameObject();
    EXPECT_EQ(popup->_value->text(), "");

    popup->SetData(40);
    tw.Step(1);
    popup->SetData(125);
    // Position 0 means the text begins with the new amount: the 40 is replaced, neither kept in
    // front nor summed to 165.
    EXPECT_EQ(popup->_value->text().find("<color=white>+</color><color=green>125</color>"), 0u) << popup->_value->text();
    EXPECT_NE(popup->_value->text().find("<sprite"), std::string::npos);
    // At 1.2 s the second gain is still inside its 1.5 s, while a hide counted from the first
    // would have fired at 1.5 of its 2.2 s.
    tw.Step(1.2f);
    EXPECT_TRUE(text->activeSelf()) << "2.2 s after the first gain, 1.2 s after the second";
    // A pause holds the popup up.
    tw->SetTimeScale(0);
    tw.Step(3);
    EXPECT_TRUE(text->activeSelf());
    tw->SetTimeScale(1);
    // Game time since the second gain is now 1.2 + 1 = 2.2 s, past the limit; the 3 s stepped at
    // time scale 0 add nothing.
    tw.Step(1);
    EXPECT_FALSE(text->activeSelf());
}

}  // namespace

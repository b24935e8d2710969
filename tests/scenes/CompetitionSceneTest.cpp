// Build index 22 as the game builds it: the Zumbrel world under the race's rules with the race,
// its results page and the unlock track wired to what they show.
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PaintedSprites.h"
#include "engine/ui/Text.h"
#include "foundation/kit/SceneIndex.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "scenes/GameScenes.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/competition/StealZumbrelCompetition.h"
#include "zumbrel_mode/competition/ZumbrelUnlockSystem.h"
#include "zumbrel_mode/kit/StealRules.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace {

// Opens the scene through the game's own registration, lets it run briefly, then reads the
// singletons the scene has set up: first the participants and their money, then the race, then the
// unlock track. The race is ended last, because that changes the page state checked before it.
TEST(CompetitionSceneTest, TheRaceStartsEveryoneAtFiveThousandOverEmptyBotBasesWithTheTrackShowing) {
    testing_support::TestWorld tw;
    YG::YG2::StartUp(tw.world());
    scenes::RegisterGameScenes(tw.world());
    ASSERT_TRUE(tw->OpenScene(scenes::ToInt(scenes::SceneIndex::ZumbrelCompetition)));
    // The clock text expected below depends on this length, so a change to one needs a change to
    // the other.
    tw.Step(1.5f);

    EXPECT_TRUE(zumbrel::StealRules::IsCompetition());
    auto* players = foundation::PlayersManager_Zumbrel::instance.Get();
    ASSERT_TRUE(players);
    EXPECT_EQ(players->allPlayers.size(), 9u);
    for (const auto& p : players->allPlayers) {
        EXPECT_EQ(p->localMoney, zumbrel::Player_Zumbrel::START_LOCAL_MONEY) << p->nickname;
        // The money check above covers all nine participants, but the empty slots are required of
        // the bots only, so the real player is skipped here.
        if (p->thisRealPlayer) continue;
        for (const auto& slot : p->mainBase->zumbrelPoints) EXPECT_FALSE(slot->HasZumbrel()) << p->nickname;
    }
    // The value system holds its own money figure beside the player's, and both must start equal.
    EXPECT_EQ(foundation::ValueSystem_Zumbrel::instance->localMoney, zumbrel::Player_Zumbrel::START_LOCAL_MONEY);

    auto* race = zumbrel::StealZumbrelCompetition::instance.Get();
    ASSERT_TRUE(race);
    EXPECT_EQ(race->timerText->text(), "09:58");
    // The checks above compare with the constant; this literal is what fails if the constant
    // itself moves away from 5000.
    EXPECT_NE(race->top1Text->text().find("$5000"), std::string::npos) << race->top1Text->text();
    ASSERT_TRUE(race->_page);
    EXPECT_FALSE(race->_page->activeSelf());

    auto* track = zumbrel::ZumbrelUnlockSystem::instance.Get();
    ASSERT_TRUE(track);
    EXPECT_EQ(track->GetTotalMemesCount(), int(track->zumbrelMemes.size()));
    ASSERT_TRUE(track->currentUnlockMeme);
    // With nothing unlocked yet, the track has to point at the first entry of its list, which also
    // fixes the order of unlocking.
    EXPECT_EQ(track->currentUnlockMeme->id, track->zumbrelMemes.front()->id);
    EXPECT_EQ(track->_progressDisplay->text(), "0/" + std::to_string(track->zumbrelMemes.size()));
    EXPECT_EQ(track->_zumbrelName->text(), track->currentUnlockMeme->zumbrelName);
    for (const auto& z : track->zumbrelMemes) {
        EXPECT_TRUE(z->prefabInAnimation) << z->id << " has no reveal model";
        // Its icon is painted from its figure: opaque in the middle, clear in a corner.
        auto icon = engine::PaintedSprites::Find(z->icon);
        ASSERT_TRUE(icon) << z->icon;
        // Pixels lie row by row, four bytes each, with alpha as the fourth. In an icon 64 wide,
        // pixel (32, 32) has its alpha at (32 * 64 + 32) * 4 + 3 = 8323.
        const auto alpha = [&](int x, int y) { return icon->rgba[(size_t(y) * size_t(icon->width) + size_t(x)) * 4 + 3]; };
        EXPECT_GT(alpha(icon->width / 2, icon->height / 2), 0) << z->icon;
        EXPECT_EQ(alpha(0, 0), 0) << z->icon;
    }
    EXPECT_TRUE(track->_pointForAnim && track->_animCamera && track->_canvas && track->_canvasAnim && track->_unboxParticle);

    // The end: the results over the world.
    race->EndCompetition();
    // The page must open within the EndCompetition call itself, as no frame is stepped in between.
    EXPECT_TRUE(race->_page->activeSelf());
    EXPECT_NE(race->_resultsText->text().find("<color=green>"), std::string::npos);
}

}  // namespace

/*
 * Runs a hide-and-seek game on simulated time and checks two features: the zone that shrinks in
 * steps, and the disguise a hider takes from a nearby prop. The zone tests start a game, advance
 * the clock and read back the zone's scale, the death countdown and the game's isStart. The
 * disguise tests place props, feed them trigger enters and exits by hand, and read the morph
 * controllers, outlines and body views. Each test calls BuildGame first, because the zone, the
 * bots and the player's rig it relies on are set up there.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Outline.h"
#include "minigames/hide_and_seek/HSObject.h"
#include "tests/minigames/hide_and_seek/HideSeekFixture.h"

namespace hs_test {
namespace {

using engine::Vector3;
using minigames::HSZoneController;

class ZoneTest : public HideSeekFixture {};

TEST_F(ZoneTest, AnEmptyStepListGetsTheDefaultsWithOneWarning) {
    BuildGame(0);
    engine::GameObject* go = tw->CreateGameObject("OtherZone");
    // The object stays inactive while the component is added, so the list can be emptied before
    // activation. The defaults are expected once SetActive(true) has run.
    go->SetActive(false);
    auto* other = go->AddComponent<HSZoneController>();
    other->shrinkSizes.clear();
    go->SetActive(true);
    EXPECT_EQ(other->shrinkSizes, HSZoneController::DefaultShrinkSizes());
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "shrinkSizes пустой"), 1);
}

TEST_F(ZoneTest, AStepSetsXAndYFromItsEntryAndKeepsTheHeight) {
    BuildGame(0);
    zoneObject->transform()->SetLocalScale({1, 1, 3});
    zone->initialSize = {1, 1, 3};
    // X and Y differ so that a swap would show, and the entry's third value, 9, must be ignored:
    // the scale ends at {0.8, 0.5, 3}, with the 3 kept from the starting scale.
    zone->shrinkSizes = {{0.8f, 0.5f, 9}};
    game->StartHideAndSeek();
    // The step starts at 16 s and takes 2 s, so 18.2 s is just past its end.
    tw.Step(16 + 2.2f);
    EXPECT_EQ(zoneObject->transform()->GetLocalScale(), (Vector3{0.8f, 0.5f, 3}));
    // The only step is over: 15 s later the final phase, and no error.
    tw.Step(15.2f);
    EXPECT_FALSE(tw.log().Contains(engine::LogLevel::Error, "StartShrink"));
    // The clock goes from 33.4 s to 43.6 s, enough for the final phase to run out and end the
    // game. The scale is read another 2.2 s later, so its return to initialSize may take a moment.
    tw.Step(10.2f);
    EXPECT_FALSE(game->isStart);
    tw.Step(2.2f);
    EXPECT_EQ(zoneObject->transform()->GetLocalScale(), (Vector3{1, 1, 3}));
}

TEST_F(ZoneTest, AStepAskedForPastTheLastGoesStraightToTheFinalPhase) {
    BuildGame(0);
    game->StartHideAndSeek();
    tw.Frames(1);
    // Sets the index past the last step and calls StartShrink directly instead of waiting for the
    // timeline to get there.
    zone->currentShrinkIndex = 3;
    zone->StartShrink();
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Error, "Некорректный индекс 3"));
    // About 10 s into the game the ordinary first step, due at 16 s, has not begun, so an end this
    // early can come only from the final phase.
    tw.Step(10.2f);
    EXPECT_FALSE(game->isStart);
}

TEST_F(ZoneTest, LeavingTheZoneStartsTheCountdownOnlyInAGameAndComingBackStopsIt) {
    BuildGame(1);
    auto* death = zoneObject->GetComponent<minigames::DeathZone>();
    death->OnTriggerExit(RealBody());  // lobby
    EXPECT_FALSE(rig.player->deathCountdownRunning());

    game->StartHideAndSeek();
    tw.Step(1);
    death->OnTriggerExit(Body(*bots[0]));  // a bot: never
    EXPECT_FALSE(bots[0]->deathCountdownRunning());
    death->OnTriggerExit(RealBody());
    EXPECT_TRUE(rig.player->deathCountdownRunning());
    // 4 s outside plus 2 s after the return makes 6 s since the exit, longer than the 5.2 s that
    // ends the game below. The game still running shows that the countdown was cancelled, not just
    // hidden.
    tw.Step(4);
    death->OnTriggerEnter(RealBody());
    EXPECT_FALSE(rig.player->deathCountdownRunning());
    tw.Step(2);
    EXPECT_TRUE(game->isStart);

    death->OnTriggerExit(RealBody());
    // The game is about 12.2 s old here, before the first shrink at 16 s, so it is the second
    // countdown that ends it.
    tw.Step(5.2f);
    EXPECT_FALSE(game->isStart);
}

TEST_F(ZoneTest, TheRealPlayerWalkingOutOfTheShrinkingZoneGetsItsExit) {
    BuildGame(0);
    Start(false);
    tw.Frames(2);
    // Stand 17 m east of the centre: inside the full zone (20 m half width), outside step 1 (16 m).
    rig.player->TeleportPlayer(kMap + Vector3{17, 0, 0});
    tw.Step(1);
    EXPECT_FALSE(rig.player->deathCountdownRunning());
    // No trigger handler is called by hand in this test: the exit has to come from the zone's edge
    // passing a player who stands still.
    StepTo(17.5);  // step 1 runs from 16 s to 18 s
    EXPECT_FALSE(rig.player->deathCountdownRunning());
    StepTo(18.2);
    EXPECT_TRUE(rig.player->deathCountdownRunning());
}

TEST_F(ZoneTest, AGameStartedSoonAfterTheLastOneKeepsTheNormalTimeline) {
    BuildGame(1);
    game->StartHideAndSeek();
    // Step 2 of this first game would fall 13 s after it ends, which is 12 s into the second game.
    // A timer left over from the first game would therefore change the scale before the check at
    // 15.9 s.
    tw.Step(20);  // step 1 is over, step 2 due at 33 s
    game->EndHideAndSeek();
    tw.Step(1);
    Start(false);
    StepTo(15.9);
    EXPECT_EQ(zoneObject->transform()->GetLocalScale(), (Vector3{1, 1, 1}));
    StepTo(16.2);
    // Only 0.2 s into a 2 s step, so the test asks for some shrinking and not for a final size.
    EXPECT_LT(zoneObject->transform()->GetLocalScale().x, 1);
}

class DisguiseTest : public HideSeekFixture {
protected:
    // Builds a trigger sphere with a prop on it. The outline and the morph factory are assigned
    // before EndBuild, and the factory makes a new "Barrel" in the world it is given.
    minigames::HSObject* Prop(Vector3 at) {
        tw->BeginBuild();
        engine::GameObject* go = tw->CreateGameObject("Prop");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        auto* prop = go->AddComponent<minigames::HSObject>();
        prop->outline = go->AddComponent<engine::Outline>();
        prop->morphObject = [](engine::World& w) { return w.CreateGameObject("Barrel"); };
        tw->EndBuild();
        return prop;
    }
    minigames::MorphController& Morph(hub::Player& p) { return *p.GetComponent<minigames::MorphController>(); }
    // One frame with the key down and one after its release make a complete press, so a following
    // call starts from a released key.
    void PressF() {
        input().PressKey(engine::KeyCode::F);
        tw.Frames(1);
        input().ReleaseKey(engine::KeyCode::F);
        tw.Frames(1);
    }
};

TEST_F(DisguiseTest, TheFKeyTogglesOnlyTheRealHidersDisguiseAndOnlyNearAProp) {
    struct Case {
        const char* name;
        bool nearProp, disguised, seeker;
        bool disguisedAfter;
    };
    const Case cases[] = {
        {"near, plain", true, false, false, true},
        {"nothing near, plain", false, false, false, false},
        {"near, disguised", true, true, false, false},
        {"seeker near", true, false, true, false},
    };
    BuildGame(1);
    Vector3 at = rig.root->transform()->GetPosition();
    minigames::HSObject* prop = Prop(at + Vector3{1, 0, 0});
    hub::Player* bot = bots[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        minigames::MorphController& m = Morph(*rig.player);
        // The cases share one player, so each starts by dropping the disguise and the list of
        // nearby props left by the one before.
        m.SetMorphObject(nullptr);
        m.nearMorphObjects.clear();
        rig.player->isSeeker = c.seeker;
        if (c.nearProp) prop->OnTriggerEnter(RealBody());
        tw.Frames(1);
        if (c.disguised) m._ButtonSetMorph();
        ASSERT_EQ(m.isMorphObject, c.disguised);
        // A bot standing by the same prop is not disguised by the key.
        Morph(*bot).nearMorphObjects = {prop};
        PressF();
        EXPECT_EQ(m.isMorphObject, c.disguisedAfter);
        // The ordinary body and the disguise exclude each other: the default view is active
        // exactly when no morph object exists.
        EXPECT_EQ(rig.defaultView->activeSelf(), !c.disguisedAfter);
        EXPECT_EQ(m._morphObject.Get() != nullptr, c.disguisedAfter);
        EXPECT_FALSE(Morph(*bot).isMorphObject);
        if (c.nearProp) prop->OnTriggerExit(RealBody());
        Morph(*bot).nearMorphObjects.clear();
        rig.player->isSeeker = false;
        tw.Frames(1);
    }
}

TEST_F(DisguiseTest, OnlyTheNearestPropIsHighlightedAndLeavingOneMovesTheHighlight) {
    BuildGame(0);
    const Vector3 at = rig.root->transform()->GetPosition();
    minigames::HSObject* nearProp = Prop(at + Vector3{1, 0, 0});
    minigames::HSObject* farProp = Prop(at + Vector3{3, 0, 0});
    // The far prop enters first, so choosing by order of entry instead of by distance would light
    // the wrong one.
    farProp->OnTriggerEnter(RealBody());
    nearProp->OnTriggerEnter(RealBody());
    tw.Frames(1);
    EXPECT_TRUE(nearProp->outlineState);
    EXPECT_FALSE(farProp->outlineState);
    nearProp->OnTriggerExit(RealBody());
    // The outline must go out within the exit call itself, while the other prop gets a frame to
    // take over the highlight.
    EXPECT_FALSE(nearProp->outlineState);
    tw.Frames(1);
    EXPECT_TRUE(farProp->outlineState);
}

TEST_F(DisguiseTest, ABotDisguisesOnItsSecondPropEntryAndTheEndRestoresBodiesAndLabels) {
    BuildGame(2);
    game->StartHideAndSeek();
    tw.Frames(2);
    // Picks a hider: bots[1] if bots[0] is the seeker, otherwise bots[0].
    hub::Player* bot = bots[0]->isSeeker ? bots[1] : bots[0];
    const Vector3 at = bot->transform()->GetPosition();
    minigames::HSObject* first = Prop(at + Vector3{0.5f, 0, 0});
    minigames::HSObject* second = Prop(at + Vector3{2, 0, 0});
    // The first entry must leave the bot as it is; the entry into a second prop is what disguises
    // it.
    first->OnTriggerEnter(Body(*bot));
    EXPECT_FALSE(Morph(*bot).isMorphObject);
    tw.Frames(1);
    second->OnTriggerEnter(Body(*bot));
    EXPECT_TRUE(Morph(*bot).isMorphObject);
    EXPECT_FALSE(bot->nickname->gameObject()->activeSelf());
    EXPECT_FALSE(first->outlineState);  // bots highlight nothing

    // Ending the game must undo the disguise within the call, as no frame runs before the checks.
    game->EndHideAndSeek();
    EXPECT_FALSE(Morph(*bot).isMorphObject);
    EXPECT_TRUE(Morph(*bot)._defaultObject->activeSelf());
    EXPECT_TRUE(bot->nickname->gameObject()->activeSelf());
}

}  // namespace
}  // namespace hs_test

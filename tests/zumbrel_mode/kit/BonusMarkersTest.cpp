// What the bonuses show: strength's marker and its "mm:ss" countdown from each grant, the refusal
// before the start-up, and a later scene's markers showing the state of the copy that lives on.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"
#include "zumbrel_mode/kit/SessionInfo.h"

namespace {

using zumbrel::BonusType_Zumbrel;
using zumbrel::SessionInfo;

// Plain pointers to objects that the world owns. The timer is a child of the strength object, so
// hiding the marker hides the countdown too.
struct Markers {
    engine::GameObject* strength;
    engine::Text* timer;
};

Markers MakeMarkers(engine::World& w) {
    engine::GameObject* strength = w.CreateGameObject("Strength");
    auto* timer = w.CreateGameObject("Timer", strength->transform())->AddComponent<engine::Text>();
    // Starts hidden, so an active marker later on is the session's doing.
    strength->SetActive(false);
    return {strength, timer};
}

TEST(BonusMarkersTest, StrengthShowsItsCountdownFromEachGrantAndALaterScenesMarkersTakeItOver) {
    testing_support::TestWorld tw;
    tw->BeginBuild();
    auto* session = tw->CreateGameObject("Session")->AddComponent<SessionInfo>();
    Markers markers = MakeMarkers(tw.world());
    session->_strength = markers.strength;
    session->_timerStrength = markers.timer;
    tw->EndBuild();
    // Granted before the first frame has run, so it is refused with a warning and the grant has to
    // be repeated below.
    session->AddBonusType(BonusType_Zumbrel::Strength);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "SessionInfo not initialized or application is quitting"));
    tw.Frames(1);
    ASSERT_TRUE(session->IsMoneyX2Active());

    session->AddBonusType(BonusType_Zumbrel::Strength);
    tw.Frames(1);
    EXPECT_TRUE(session->IsStrengthActive());
    EXPECT_TRUE(markers.strength->activeSelf());
    // Just under 180 s remain after one frame, and whole seconds are shown rounded down: 2 * 60 +
    // 59 = 179.
    EXPECT_EQ(markers.timer->text(), "02:59");
    EXPECT_TRUE(tw.log().Contains("Strength X2 Active"));
    tw.Step(60);
    // A grant after 60 s restarts the full 180 s. Added time would show about "04:59", an ignored
    // grant about "01:59".
    session->AddBonusType(BonusType_Zumbrel::Strength);
    tw.Frames(1);
    EXPECT_EQ(markers.timer->text(), "02:59");
    // About 239 s have passed since the first grant but only 179 s and a frame since the second.
    // One more second ends it.
    tw.Step(179);
    EXPECT_TRUE(session->IsStrengthActive()) << "180 s after the second grant, not the first";
    tw.Step(1);
    EXPECT_FALSE(session->IsStrengthActive());
    EXPECT_FALSE(markers.strength->activeSelf());

    // A later scene's markers show the living copy's state; its own copy gives way.
    session->AddBonusType(BonusType_Zumbrel::Strength);
    tw.Frames(1);
    // Keeps this copy alive through OpenScene(), which would otherwise destroy it with its scene.
    tw->DontDestroyOnLoad(session->gameObject());
    tw->RegisterScene(1, "Next", [](engine::World&) {});
    tw->OpenScene(1);
    tw->BeginBuild();
    // A Ref and not a raw pointer, because this copy is destroyed and the test then asks whether
    // it is alive.
    engine::Ref<SessionInfo> second = tw->CreateGameObject("Session")->AddComponent<SessionInfo>();
    Markers next = MakeMarkers(tw.world());
    tw->EndBuild();
    // The four nulls leave the other markers unset; only the strength marker and its timer are
    // handed over.
    SessionInfo::instance->UseMarkers({nullptr, nullptr, nullptr, nullptr, next.strength, next.timer});
    tw.Frames(2);
    EXPECT_EQ(SessionInfo::instance.Get(), session);
    EXPECT_FALSE(second.IsAlive()) << "the scene's own copy gives way";
    EXPECT_TRUE(next.strength->activeSelf());
    EXPECT_TRUE(session->IsStrengthActive());
}

}  // namespace

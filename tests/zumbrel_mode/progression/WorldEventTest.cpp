// World events: requests, the queue, the candy countdown, the saved event carrying on after the
// scene is left, presets that are missing, stored data that is not an event, and the
// competition's rotation.
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "tests/zumbrel_mode/ZumbrelModeFixture.h"
#include "zumbrel_mode/progression/WorldEventManager.h"

namespace zumbrel_test {
namespace {

using YG::WorldEventType;
using zumbrel::WorldEventData;
using zumbrel::WorldEventManager;
constexpr auto kStandard = WorldEventType::Standard;
constexpr auto kBloodmire = WorldEventType::Bloodmire;
constexpr auto kRainbow = WorldEventType::Rainbow;
constexpr auto kCandy = WorldEventType::Candy;

WorldEventData Preset(WorldEventType type, float minutes, engine::Color sky = {0.5f, 0.5f, 0.5f, 1}) {
    WorldEventData preset;
    preset.type = type;
    preset.eventDurationMinutes = minutes;
    preset.eventName = {"ru", zumbrel::WorldEventName(type), "tr"};
    preset.skyColor = sky;
    preset.fogDensity = 0.02f;
    return preset;
}

class WorldEventTest : public ZumbrelModeTest {
protected:
    WorldEventTest() {
        extraBuild = [this](engine::World& w) {
            events = w.CreateGameObject("Events")->AddComponent<WorldEventManager>();
            events->eventPresets = presets;
            events->eventNameText = w.CreateGameObject("Name")->AddComponent<engine::Text>();
            events->eventTimerText = w.CreateGameObject("Timer")->AddComponent<engine::Text>();
            events->_timerView = w.CreateGameObject("Candy")->AddComponent<engine::Text>();
        };
    }

    std::vector<WorldEventData> presets = {Preset(kStandard, 0), Preset(kBloodmire, 10, {0.4f, 0, 0, 1}),
                                           Preset(kRainbow, 5), Preset(kCandy, 3)};
    WorldEventManager* events = nullptr;

    float Left() const { return events->GetCurrentEventRemainingTime(); }
    std::vector<WorldEventType> Queue() const { return events->eventQueueData.eventQueue; }
};

TEST_F(WorldEventTest, RequestsStartExtendQueueOrDrop) {
    Build();
    ASSERT_EQ(events->GetCurrentEvent(), kStandard);
    EXPECT_EQ(events->eventNameText->text(), "") << "the calm has no name";

    events->SetEvent(kRainbow, true);
    EXPECT_EQ(events->GetCurrentEvent(), kRainbow);
    EXPECT_FLOAT_EQ(Left(), 300);
    EXPECT_EQ(events->eventNameText->text(), "Rainbow");
    tw.Step(10.05f);
    EXPECT_NEAR(Left(), 290, 0.01);
    EXPECT_EQ(events->eventTimerText->text(), "04:50");

    // The same event again: its preset's length more, counted from what remained.
    events->SetEvent(kRainbow, true);
    EXPECT_NEAR(Left(), 590, 0.01);
    // Another one waits, unless it is not to be saved.
    events->SetEvent(kBloodmire, false);
    EXPECT_TRUE(Queue().empty());
    events->SetEvent(kBloodmire, true);
    events->SetEvent(kCandy, true);
    EXPECT_EQ(Queue(), (std::vector<WorldEventType>{kBloodmire, kCandy}));

    // Two queued start one after the other, each with its full length, in the order asked.
    tw.Step(591);
    EXPECT_EQ(events->GetCurrentEvent(), kBloodmire);
    EXPECT_NEAR(Left(), 600, 1.01);
    EXPECT_EQ(engine::RenderSettings::Of(tw.world()).skyColor, (engine::Color{0.4f, 0, 0, 1}));
    tw.Step(600);
    EXPECT_EQ(events->GetCurrentEvent(), kCandy);
    EXPECT_NEAR(Left(), 180, 1.01);
    // The candy countdown ran out during the long events: those candy events wait behind.
    for (WorldEventType owed : Queue()) EXPECT_EQ(owed, kCandy);
}

TEST_F(WorldEventTest, TheCandyCountdownWaitsForARunningEventToEnd) {
    Build();
    events->SetEvent(kBloodmire, true);
    tw.Step(299.5f);
    EXPECT_EQ(events->_timerView->text(), "00:00");
    tw.Step(2);
    EXPECT_TRUE(events->isCandyEventReady);
    EXPECT_EQ(events->GetCurrentEvent(), kBloodmire) << "no candy event while another runs";
    tw.Step(300);
    EXPECT_EQ(events->GetCurrentEvent(), kCandy);
    EXPECT_FALSE(events->isCandyEventReady);
    // In the calm, the countdown itself starts the candy event.
    tw.Step(181);
    ASSERT_EQ(events->GetCurrentEvent(), kStandard);
    tw.Step(150);
    EXPECT_EQ(events->GetCurrentEvent(), kCandy);
}

TEST_F(WorldEventTest, ALeftEventCarriesOnWithTheTimeItHadAtItsLastSave) {
    Build();
    events->SetEvent(kRainbow, true);
    events->SetEvent(kCandy, true);
    tw.Step(205);  // 95 s of the rainbow left
    tw->OpenScene(0);  // a day later; time away does not count
    tw.clock().Advance(24 * 3600);
    tw.Frames(1);
    EXPECT_EQ(events->GetCurrentEvent(), kRainbow);
    EXPECT_GE(Left(), 95);
    EXPECT_LE(Left(), 100);
    EXPECT_EQ(Queue(), (std::vector<WorldEventType>{kCandy}));
}

TEST_F(WorldEventTest, StoredEventsThatAreNoEventsAreSkipped) {
    struct Case {
        const char* name;
        std::vector<YG::ActiveEventData> active;
        std::vector<WorldEventType> queue;
        WorldEventType running;
        float left;
    };
    const Case cases[] = {
        {"an unknown type", {{WorldEventType(7), 50}}, {WorldEventType(-2), kRainbow}, kRainbow, 300},
        {"no time left takes the preset's", {{kBloodmire, 0}}, {}, kBloodmire, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YG::SavesYG record;
        record.playerData.activeEvents = c.active;
        record.playerData.eventQueue = c.queue;
        Store(record);
        YG::YG2::StartUp(tw.world());
        Build();
        EXPECT_EQ(events->GetCurrentEvent(), c.running);
        EXPECT_FLOAT_EQ(Left(), c.left);
        EXPECT_TRUE(Queue().empty());
    }
}

TEST_F(WorldEventTest, AnEventWithoutAPresetGivesTheCalmBackAndTheQueueGoesOn) {
    presets = {Preset(kStandard, 0), Preset(kRainbow, 5)};
    Build();
    events->SetEvent(kBloodmire, true);
    EXPECT_TRUE(tw.log().Contains(engine::LogLevel::Warning, "Нет данных для эвента: Bloodmire"));
    EXPECT_EQ(events->GetCurrentEvent(), kStandard);
    events->SetEvent(kRainbow, true);
    EXPECT_EQ(events->GetCurrentEvent(), kRainbow) << "the manager was not left wedged";
    events->SetEvent(kBloodmire, true);
    events->SetEvent(kRainbow, true);
    tw.Step(601);
    EXPECT_EQ(events->GetCurrentEvent(), kStandard);
    EXPECT_TRUE(Queue().empty());
    // The owed candy event has no preset: it is given up, not asked for again and again.
    tw.Step(300);
    EXPECT_EQ(events->GetCurrentEvent(), kStandard);
    EXPECT_FALSE(events->isCandyEventReady);
}

TEST_F(WorldEventTest, TheCompetitionRotatesAnnouncedEventsAndSavesNothing) {
    competition = true;
    presets = {Preset(kStandard, 0), Preset(kBloodmire, 10), Preset(kRainbow, 1)};
    engine::Random::Shared().Seed(11);
    Build();
    std::vector<WorldEventType> rotated;
    for (int round = 0; round < 6; ++round) {
        WorldEventType announced = events->nextCompetitionEvent;
        tw.Step(180);
        ASSERT_EQ(events->GetCurrentEvent(), announced) << round;
        rotated.push_back(announced);
        tw.Step(1);
    }
    for (size_t i = 1; i < rotated.size(); ++i) EXPECT_NE(rotated[i], rotated[i - 1]) << i;
    // A rotated event lasts at most 120 s (the rainbow's preset is shorter: 60 s).
    WorldEventType next = events->nextCompetitionEvent;
    tw.Step(179);
    ASSERT_EQ(events->GetCurrentEvent(), next);
    tw.Step(next == kRainbow ? 61 : 121);
    EXPECT_EQ(events->GetCurrentEvent(), kStandard);
    EXPECT_TRUE(YG::YG2::saves.playerData.activeEvents.empty());
    EXPECT_TRUE(YG::YG2::saves.playerData.eventQueue.empty());

    // Without an event besides the calm the rotation says so once and rotates nothing.
    presets = {Preset(kStandard, 0)};
    tw.log().Clear();
    Build();
    tw.Step(400);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning, "rotates no events"), 1);
    EXPECT_EQ(events->GetCurrentEvent(), kStandard);
}

}  // namespace
}  // namespace zumbrel_test

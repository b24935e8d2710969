// WorldEventManager: the world events of the Zumbrel scenes. One event runs at a time and
// restyles the scene (fog, sky, sun, ambient light) and shows its coloured name and an "mm:ss"
// countdown; further requests wait in a first-in first-out queue; a candy event comes every 300 s
// of calm. The running event's seconds left and the queue are saved (every 5 s while an event
// runs), so the event carries on where it was after the scene is left; time away does not count.
// The calm between events is itself the event Standard.
//
// In the competition scene nothing is loaded or saved: an announced random event starts every
// 180 s and lasts at most 120 s, never the same one twice in a row unless it is the only one.
//
// A type with no preset never wedges the manager: it is logged and the calm returns at once, with
// the queue and an owed candy event carrying on.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/save/SaveRecords.h"
#include "foundation/texts/LanguageDirectory.h"

namespace engine {
class Light;
class Text;
}  // namespace engine

namespace zumbrel {

using YG::ActiveEventData;
using YG::WorldEventType;

// The look and length of one event (data/zumbrel/events.json).
struct WorldEventData {
    WorldEventType type = WorldEventType::Standard;
    foundation::LanguageDirectory eventName;
    engine::Color eventNameColor = engine::Color::White();
    engine::Color skyColor{0.45f, 0.65f, 0.95f, 1};  // the sky's colour stands in for its material
    engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogDensity = 0.01f;
    engine::Color lightColor = engine::Color::White();
    float lightIntensity = 1;
    float eventDurationMinutes = 0;  // 0 or less: no timer (the calm)
};

struct EventQueueData {
    std::vector<ActiveEventData> activeEvents;  // at most the running non-Standard event, at 0
    std::vector<WorldEventType> eventQueue;     // first in, first out
    float lastSaveTime = 0;
};

// "Standard", "Bloodmire", "Rainbow", "Candy"; "?" for other values.
inline const char* WorldEventName(WorldEventType type) {
    switch (type) {
        case WorldEventType::Standard: return "Standard";
        case WorldEventType::Bloodmire: return "Bloodmire";
        case WorldEventType::Rainbow: return "Rainbow";
        case WorldEventType::Candy: return "Candy";
    }
    return "?";
}

class WorldEventManager final : public engine::Behaviour {
public:
    inline static engine::Ref<WorldEventManager> instance;

    static constexpr float AUTO_SAVE_SECONDS = 5;

    std::vector<WorldEventData> eventPresets;  // the first preset of a type is used
    engine::Ref<engine::Text> eventNameText;   // the running event's name
    engine::Ref<engine::Text> eventTimerText;  // its "mm:ss"
    engine::Ref<engine::Light> mainLight;      // may be unset: the light is left alone
    WorldEventType currentEvent = WorldEventType::Standard;
    float currentEventRemainingTime = 0;       // seconds
    engine::Ref<engine::Text> _timerView;      // countdown to the next candy event
    float candyEventInterval = 300;            // seconds
    float timeUntilNextCandyEvent = 0;
    bool isCandyEventReady = false;            // the countdown ran out: a candy event is owed
    EventQueueData eventQueueData;
    // The competition's rotation.
    engine::Ref<engine::Text> nextEventNameText;
    engine::Ref<engine::Text> nextEventTimerText;
    float competitionInterval = 180;       // seconds from one rotated event to the next
    float competitionEventDuration = 120;  // seconds a rotated event lasts at most
    float timeUntilNextCompetitionEvent = 0;
    WorldEventType nextCompetitionEvent = WorldEventType::Standard;
    float eventTimer = 0;
    bool isEventActive = false;
    WorldEventType lastCompetitionEvent = WorldEventType::Standard;

    // The one way to ask for an event: the calm, a new event when calm, more time for the same
    // event (only when saved), or a place in the queue (only when saved; otherwise dropped).
    void SetEvent(WorldEventType newEvent, bool needSave);
    // Switches the scene to an event now; a duration of 0 or less takes the preset's.
    void StartEvent(WorldEventType eventType, float duration);
    // Starts the next queued event, or forgets the ended one.
    void ProcessQueue();
    void AddTimeToCurrentEvent(float additionalTime);
    // The first preset's minutes × 60; 0 without a preset.
    float GetEventDuration(WorldEventType eventType) const;
    WorldEventType GetCurrentEvent() const { return currentEvent; }
    float GetCurrentEventRemainingTime() const { return currentEventRemainingTime; }
    // A non-Standard preset's type other than the last rotated one (any, when that leaves none);
    // Standard when there is no non-Standard preset.
    WorldEventType GetRandomNonStandardEvent() const;
    void StartCompetitionEvent();
    void EndCompetitionEvent();
    void LoadEventData();
    void SaveEventData();
    void StartCandyCountdown();
    void StartAutoSave();
    void ApplyEventSettings(const WorldEventData& preset);

    void Awake() override { instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    const WorldEventData* Preset(WorldEventType type) const;
    bool HasRotation() const;
    void AnnounceNextCompetitionEvent();
    engine::Routine EventTimer(float duration);
    engine::Routine CandyCountdown();
    engine::Routine AutoSave();

    const WorldEventData* currentData = nullptr;
    engine::RoutineHandle timerCoroutine;
    engine::RoutineHandle candyCountdownCoroutine;
    engine::RoutineHandle saveCoroutine;
    bool competition_ = false;
    int candyShownSeconds_ = -1;
    int nextShownSeconds_ = -1;
};

}  // namespace zumbrel

/*
 * Shows one world event at a time, sets the scene's fog, sky and light for it, and returns to
 * Standard when its time runs out. StartEvent is the centre: SetEvent decides whether a request
 * starts, extends or waits, EventTimer counts down and ends the event, and ProcessQueue brings on
 * the next. They share `eventQueueData`, where the front of `activeEvents` is the running event's
 * record and is saved with its time left. A candy event comes due on its own countdown. In a
 * competition nothing is loaded or saved, and Update rotates random events instead.
 */
#include "zumbrel_mode/progression/WorldEventManager.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "foundation/save/YG2.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/kit/StealRules.h"

namespace zumbrel {
namespace {

// Share of the sky's colour that lights the scene from all around.
constexpr float kAmbientFromSky = 0.45f;

// Rounds down and treats negative time as zero: 125.9 gives "02:05". Minutes do not roll over into
// hours, so 3725 gives "62:05".
std::string Clock(float seconds) {
    float s = std::max(seconds, 0.0f);
    return fmt::format("{:02}:{:02}", int(std::floor(s / 60)), int(std::floor(std::fmod(s, 60.0f))));
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) t->SetText(text);
}

// Saved types may hold numbers outside the enum. The test takes Candy as the highest value, so a
// type added after it must be reflected here.
bool KnownType(WorldEventType type) { return int(type) >= 0 && int(type) <= int(WorldEventType::Candy); }

}  // namespace

// The first preset of a type wins. `currentData` keeps the returned pointer, so `eventPresets`
// must not change while an event is shown.
const WorldEventData* WorldEventManager::Preset(WorldEventType type) const {
    for (const WorldEventData& preset : eventPresets)
        if (preset.type == type) return &preset;
    return nullptr;
}

float WorldEventManager::GetEventDuration(WorldEventType eventType) const {
    const WorldEventData* preset = Preset(eventType);
    return preset ? preset->eventDurationMinutes * 60 : 0;
}

// ---- start of the scene -----------------------------------------------------------------------------

void WorldEventManager::Start() {
    competition_ = StealRules::IsCompetition();
    if (competition_) {
        SetEvent(WorldEventType::Standard, false);
        if (!HasRotation()) {
            engine::Log::Warning("[WorldEventManager] No event preset besides Standard: the competition rotates no events",
                                 this);
            return;
        }
        AnnounceNextCompetitionEvent();
        return;
    }
    LoadEventData();
    if (eventQueueData.activeEvents.empty()) {
        SetEvent(WorldEventType::Standard, true);
    } else {
        // A copy, because StartEvent rewrites or removes the front record while it runs.
        const ActiveEventData saved = eventQueueData.activeEvents.front();
        currentEvent = saved.eventType;
        // Resumes with the seconds that were left at the last save; time spent away from the game
        // is not taken off.
        StartEvent(saved.eventType, saved.remainingTime);
    }
    // Needed for a calm start, since StartEvent begins the countdown only for other events. After
    // a resumed event it merely restarts it.
    StartCandyCountdown();
    StartAutoSave();
}

void WorldEventManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// ---- requests ---------------------------------------------------------------------------------------

void WorldEventManager::SetEvent(WorldEventType newEvent, bool needSave) {
    // Asking for Standard ends the running event, but the calm may be brief: ProcessQueue starts a
    // waiting event straight away.
    if (newEvent == WorldEventType::Standard) {
        StartEvent(WorldEventType::Standard, -1);
        ProcessQueue();
        return;
    }
    // Both tests are needed. While one event hands over to the next, `currentEvent` is already
    // Standard but the ended event's record is still in the list; a request made then is queued
    // for the ProcessQueue call that follows.
    if (currentEvent == WorldEventType::Standard && eventQueueData.activeEvents.empty()) {
        StartEvent(newEvent, -1);
    } else if (newEvent == currentEvent) {
        // Asking again for the running event lengthens it by its full preset time: 40 seconds left
        // of a 300-second event become 340. While an event runs, a request without `needSave`
        // neither extends nor queues.
        if (needSave) AddTimeToCurrentEvent(GetEventDuration(newEvent));
    } else {
        if (needSave) eventQueueData.eventQueue.push_back(newEvent);
        engine::Log::Info(fmt::format("Событие {0} добавлено в очередь. Всего в очереди: {1}", WorldEventName(newEvent),
                                      eventQueueData.eventQueue.size()),
                          this);
    }
    SaveEventData();
}

void WorldEventManager::StartEvent(WorldEventType eventType, float duration) {
    // Two timers at once would both write the remaining time and both end the event, so the old
    // one stops first.
    if (timerCoroutine) StopCoroutine(timerCoroutine);
    timerCoroutine = {};
    currentEvent = eventType;
    currentData = Preset(eventType);
    if (!currentData) {
        engine::Log::Warning(fmt::format("Нет данных для эвента: {0}", WorldEventName(eventType)), this);
        if (eventType != WorldEventType::Standard) {
            // The calm comes back at once; a candy event that cannot be shown is no longer owed.
            if (eventType == WorldEventType::Candy) isCandyEventReady = false;
            // This cannot loop: Standard does not enter this branch again, and ProcessQueue takes
            // an entry off the queue before starting it, so a queue of types without presets runs
            // empty.
            StartEvent(WorldEventType::Standard, -1);
            ProcessQueue();
            return;
        }
        // A calm without a look: the scene keeps its own; the texts and the candy go on.
        currentEventRemainingTime = 0;
        SetText(eventNameText, "");
        SetText(eventTimerText, "");
        if (isCandyEventReady) SetEvent(WorldEventType::Candy, true);
        SaveEventData();
        return;
    }

    ApplyEventSettings(*currentData);
    if (engine::Text* name = eventNameText.Get()) {
        name->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(currentData->eventName));
        name->color = currentData->eventNameColor;
    }
    // Callers pass -1 to ask for the preset's full length.
    if (duration <= 0) duration = currentData->eventDurationMinutes * 60;
    currentEventRemainingTime = duration;
    if (duration > 0) {
        timerCoroutine = StartCoroutine(EventTimer(duration));
        if (eventType != WorldEventType::Standard) {
            // Only one record is kept. An event started from the queue overwrites the record of
            // the one that just ended, which is why ProcessQueue removes a record only when
            // nothing is waiting.
            std::vector<ActiveEventData>& active = eventQueueData.activeEvents;
            ActiveEventData record{eventType, duration};
            if (active.empty())
                active.push_back(record);
            else
                active.front() = record;
            engine::Log::Info(fmt::format("Событие {0} запущено на {1} секунд", WorldEventName(eventType), duration), this);
        }
    } else {
        // No length means no timer: the look stays until another event replaces it.
        SetText(eventNameText, "");
        SetText(eventTimerText, "");
    }

    // Each event other than Standard restarts the candy countdown, so the interval runs from the
    // latest event's start.
    if (eventType != WorldEventType::Standard) {
        if (eventType == WorldEventType::Candy) isCandyEventReady = false;
        StartCandyCountdown();
    } else if (isCandyEventReady) {
        // The candy came due while another event was running. That event's record is normally
        // still listed here, so the candy joins the end of the queue and ProcessQueue picks it up
        // in turn.
        SetEvent(WorldEventType::Candy, true);
    }
    SaveEventData();
}

void WorldEventManager::ProcessQueue() {
    std::vector<WorldEventType>& queue = eventQueueData.eventQueue;
    if (!queue.empty()) {
        WorldEventType next = queue.front();
        // Removed before the start, because StartEvent saves the queue and may call ProcessQueue
        // itself; the entry would otherwise run again.
        queue.erase(queue.begin());
        StartEvent(next, -1);
        engine::Log::Info(fmt::format("Запущено следующее событие из очереди: {0}. Осталось в очереди: {1}",
                                      WorldEventName(next), queue.size()),
                          this);
    } else if (!eventQueueData.activeEvents.empty()) {
        // Nothing is waiting, so the ended event's record goes. Left in place, it would be resumed
        // at the next load and would keep SetEvent from starting a new event directly.
        eventQueueData.activeEvents.erase(eventQueueData.activeEvents.begin());
        engine::Log::Info("Активное событие завершено, список активных событий очищен", this);
    }
    SaveEventData();
}

void WorldEventManager::AddTimeToCurrentEvent(float additionalTime) {
    if (currentEvent == WorldEventType::Standard) return;
    // The running timer counts in a local variable and would overwrite a changed field at its next
    // tick, so it is replaced by a new one with the longer time.
    if (timerCoroutine) StopCoroutine(timerCoroutine);
    currentEventRemainingTime += additionalTime;
    if (!eventQueueData.activeEvents.empty()) eventQueueData.activeEvents.front().remainingTime = currentEventRemainingTime;
    engine::Log::Info(fmt::format("К событию {0} добавлено {1} секунд. Новое время: {2} секунд",
                                  WorldEventName(currentEvent), additionalTime, currentEventRemainingTime),
                      this);
    timerCoroutine = StartCoroutine(EventTimer(currentEventRemainingTime));
    SaveEventData();
}

// Counts in whole-second steps and publishes the time left before each wait, so a save in between
// is at most about a second off. A fraction costs a full step: 2.5 shows 00:02, 00:01, 00:00 and
// ends after three waits.
engine::Routine WorldEventManager::EventTimer(float duration) {
    float remaining = duration;
    while (true) {
        currentEventRemainingTime = remaining;
        if (remaining <= 0) break;
        SetText(eventTimerText, Clock(remaining));
        co_await engine::WaitForSeconds(1);
        remaining -= 1;
    }
    engine::Log::Info(fmt::format("Событие {0} завершено", WorldEventName(currentEvent)), this);
    timerCoroutine = {};  // this routine ends here; the calm must not stop it
    // The calm must start before the queue is processed: starting it may queue a candy event that
    // is due, and ProcessQueue can then begin it.
    StartEvent(WorldEventType::Standard, -1);
    ProcessQueue();
}

// ---- the look ---------------------------------------------------------------------------------------

void WorldEventManager::ApplyEventSettings(const WorldEventData& preset) {
    engine::RenderSettings& scene = engine::RenderSettings::Of(world());
    scene.fog = true;
    scene.fogColor = preset.fogColor;
    scene.fogDensity = preset.fogDensity;
    scene.skyColor = preset.skyColor;
    if (engine::Light* light = mainLight.Get()) {
        light->color = preset.lightColor;
        light->intensity = preset.lightIntensity;
    }
    // The ambient light follows the new sky.
    const engine::Color& sky = preset.skyColor;
    // A sky channel of 0.8 gives an ambient 0.36; alpha stays 1.
    scene.ambientLight = {sky.r * kAmbientFromSky, sky.g * kAmbientFromSky, sky.b * kAmbientFromSky, 1};
}

// ---- the candy countdown and the auto-save ----------------------------------------------------------

void WorldEventManager::StartCandyCountdown() {
    // A competition has its own rotation in Update and no candy events.
    if (competition_) return;
    if (candyCountdownCoroutine) StopCoroutine(candyCountdownCoroutine);
    timeUntilNextCandyEvent = candyEventInterval;
    isCandyEventReady = false;
    // No whole second equals -1, so the first frame writes the text.
    candyShownSeconds_ = -1;
    candyCountdownCoroutine = StartCoroutine(CandyCountdown());
}

engine::Routine WorldEventManager::CandyCountdown() {
    while (timeUntilNextCandyEvent > 0) {
        timeUntilNextCandyEvent -= Time().deltaTime;
        int whole = int(std::floor(std::max(timeUntilNextCandyEvent, 0.0f)));
        // The countdown moves every frame, but the text is rewritten only when the whole second
        // changes.
        if (whole != candyShownSeconds_) {
            candyShownSeconds_ = whole;
            SetText(_timerView, Clock(float(whole)));
        }
        co_await engine::NextFrame();
    }
    // Also covers an interval of zero, for which the loop never runs.
    SetText(_timerView, "00:00");
    isCandyEventReady = true;
    candyCountdownCoroutine = {};  // the candy event's start restarts the countdown as a new routine
    // If another event is running, the flag alone stays set and StartEvent asks for the candy when
    // the calm returns.
    if (currentEvent == WorldEventType::Standard) {
        SetEvent(WorldEventType::Candy, true);
        YG::YG2::MetricaSend("Zumbrel_Candy_Event");
    }
}

void WorldEventManager::StartAutoSave() {
    if (saveCoroutine) StopCoroutine(saveCoroutine);
    saveCoroutine = StartCoroutine(AutoSave());
}

engine::Routine WorldEventManager::AutoSave() {
    while (true) {
        co_await engine::WaitForSeconds(AUTO_SAVE_SECONDS);
        // The time left changes without any request, so it is stored regularly; a sudden exit then
        // loses no more than one interval of progress. The calm has no record to refresh.
        if (currentEvent != WorldEventType::Standard && !eventQueueData.activeEvents.empty()) SaveEventData();
    }
}

// ---- the record -------------------------------------------------------------------------------------

void WorldEventManager::LoadEventData() {
    const YG::PlayerData& saved = YG::YG2::saves.playerData;
    eventQueueData = EventQueueData{};
    for (const ActiveEventData& entry : saved.activeEvents) {
        if (!KnownType(entry.eventType) || entry.eventType == WorldEventType::Standard) {
            engine::Log::Error(fmt::format("[WorldEventManager] Saved active event of type {} is not an event; skipped",
                                           int(entry.eventType)),
                               this);
            continue;
        }
        // An infinite or NaN time would never count down to zero, so the event would not end by
        // its timer.
        if (!std::isfinite(entry.remainingTime)) {
            engine::Log::Error(fmt::format("[WorldEventManager] Saved {} has no finite time left; skipped",
                                           WorldEventName(entry.eventType)),
                               this);
            continue;
        }
        // Only the first valid record is kept, matching the rule of one event at a time.
        if (eventQueueData.activeEvents.empty()) eventQueueData.activeEvents.push_back(entry);
    }
    for (WorldEventType type : saved.eventQueue) {
        if (!KnownType(type)) {
            engine::Log::Error(fmt::format("[WorldEventManager] Saved queued event of type {} is not an event; skipped",
                                           int(type)),
                               this);
            continue;
        }
        eventQueueData.eventQueue.push_back(type);
    }
    eventQueueData.lastSaveTime = saved.lastEventSaveTime;
    engine::Log::Info(fmt::format("Данные событий успешно загружены. Активных событий: {}, в очереди: {}",
                                  eventQueueData.activeEvents.size(), eventQueueData.eventQueue.size()),
                      this);
}

void WorldEventManager::SaveEventData() {
    // A competition leaves the saved events of normal play untouched.
    if (competition_) return;
    // The record's time is set when an event starts or is extended; the live count is copied in
    // here so the save holds the current value.
    if (currentEvent != WorldEventType::Standard && !eventQueueData.activeEvents.empty())
        eventQueueData.activeEvents.front().remainingTime = currentEventRemainingTime;
    YG::PlayerData& saved = YG::YG2::saves.playerData;
    saved.activeEvents = eventQueueData.activeEvents;
    saved.eventQueue = eventQueueData.eventQueue;
    saved.lastEventSaveTime = float(Time().time);
    engine::Log::Info(fmt::format("Данные событий сохранены. Активных событий: {}, в очереди: {}",
                                  saved.activeEvents.size(), saved.eventQueue.size()),
                      this);
    YG::YG2::SaveProgress();
}

// ---- the competition's rotation -----------------------------------------------------------------------

bool WorldEventManager::HasRotation() const {
    for (const WorldEventData& preset : eventPresets)
        if (preset.type != WorldEventType::Standard) return true;
    return false;
}

// Leaves out the previous event so that none repeats back to back: after Rainbow, with Rainbow and
// Candy available, Candy is picked. If that leaves nothing, the single type is allowed again.
// Standard is returned only when no other preset exists.
WorldEventType WorldEventManager::GetRandomNonStandardEvent() const {
    std::vector<WorldEventType> choices;
    for (const WorldEventData& preset : eventPresets)
        if (preset.type != WorldEventType::Standard && preset.type != lastCompetitionEvent) choices.push_back(preset.type);
    if (choices.empty())
        for (const WorldEventData& preset : eventPresets)
            if (preset.type != WorldEventType::Standard) choices.push_back(preset.type);
    if (choices.empty()) return WorldEventType::Standard;
    // Relies on Range leaving out its upper bound; the list's size would not be a valid index.
    return choices[size_t(engine::Random::Shared().Range(0, int(choices.size())))];
}

void WorldEventManager::AnnounceNextCompetitionEvent() {
    // Picked a whole interval ahead, so its name can be shown beside the countdown.
    nextCompetitionEvent = GetRandomNonStandardEvent();
    timeUntilNextCompetitionEvent = competitionInterval;
    nextShownSeconds_ = -1;
    if (engine::Text* name = nextEventNameText.Get())
        if (const WorldEventData* preset = Preset(nextCompetitionEvent)) {
            name->SetText(foundation::UTF_Zumbrel::ReadLanguageDirectory(preset->eventName));
            name->color = preset->eventNameColor;
        }
}

void WorldEventManager::StartCompetitionEvent() {
    isEventActive = true;
    eventTimer = competitionEventDuration;
    // The order matters: announcing overwrites `nextCompetitionEvent`, so the event starts first,
    // and it is noted as the last one before the new pick, which then avoids it.
    SetEvent(nextCompetitionEvent, false);
    lastCompetitionEvent = nextCompetitionEvent;
    AnnounceNextCompetitionEvent();
}

void WorldEventManager::EndCompetitionEvent() {
    isEventActive = false;
    // Going through SetEvent also drops the event's record, which lets the next competition event
    // start directly.
    SetEvent(WorldEventType::Standard, false);
}

void WorldEventManager::Update() {
    if (!competition_ || !HasRotation()) return;
    if (timeUntilNextCompetitionEvent > 0) {
        timeUntilNextCompetitionEvent -= Time().deltaTime;
        int whole = int(std::floor(std::max(timeUntilNextCompetitionEvent, 0.0f)));
        if (whole != nextShownSeconds_) {
            nextShownSeconds_ = whole;
            SetText(nextEventTimerText, Clock(float(whole)));
        }
    }
    // Starting an event also resets this countdown, so intervals run from start to start: with an
    // interval of 300 and an event lasting 60 seconds, about 240 seconds of calm follow.
    if (timeUntilNextCompetitionEvent <= 0) StartCompetitionEvent();
    if (isEventActive) {
        eventTimer -= Time().deltaTime;
        if (eventTimer <= 0) EndCompetitionEvent();
    }
}

}  // namespace zumbrel

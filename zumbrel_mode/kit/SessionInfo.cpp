/*
 * Keeps three bonus flags, mirrors them on optional scene markers and counts timed grants down in
 * coroutines. AddBonusType checks the component's state, replaces the timer held for that bonus
 * and starts BonusTimer, which switches the bonus on, refreshes the countdown and switches it off
 * at the end. Awake has to run before Start, because it decides whether this copy is the duplicate
 * that Start and UseMarkers leave idle. Strength alone also reaches the scene's player controller.
 */
#include "zumbrel_mode/kit/SessionInfo.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/participant/PlayerController_Zumbrel.h"

namespace zumbrel {
namespace {

// An empty reference is skipped, which is what makes the markers optional.
void Show(const engine::Ref<engine::GameObject>& marker, bool visible) {
    if (engine::GameObject* go = marker.Get()) go->SetActive(visible);
}

}  // namespace

void SessionInfo::Awake() {
    if (!engine::ClaimPersistentInstance(instance, this)) {
        // Start returns early on this flag, so isInitialized stays false on the extra copy and
        // AddBonusType refuses it.
        duplicate_ = true;
        return;
    }
    // For money and luck this only clears the timer handle; the strength call also hides its
    // marker and takes the ladder bonus off.
    DeactivateBonus(BonusType_Zumbrel::MoneyX2);
    DeactivateBonus(BonusType_Zumbrel::LuckyX2);
    DeactivateBonus(BonusType_Zumbrel::Strength);
}

void SessionInfo::Start() {
    if (duplicate_) return;
    // Every player of this game has double money and double luck for the whole run.
    moneyX2Active = true;
    luckyX2Active = true;
    Show(_viewMoneyX2, true);
    Show(_viewLuckyX2, true);
    // Their countdowns stay hidden: these two never run out.
    for (const engine::Ref<engine::Text>& hidden : {_timerMoneyX2, _timerLuckyX2})
        if (engine::Text* t = hidden.Get()) t->gameObject()->SetActive(false);
    // Set last: until here IsValid is false, so the bonus queries answer false and grants are
    // refused.
    isInitialized = true;
}

void SessionInfo::UseMarkers(const Markers& markers) {
    _viewMoneyX2 = markers.moneyX2;
    _timerMoneyX2 = markers.moneyX2Timer;
    _viewLuckyX2 = markers.luckyX2;
    _timerLuckyX2 = markers.luckyX2Timer;
    _strength = markers.strength;
    _timerStrength = markers.strengthTimer;
    if (duplicate_) return;
    Show(_viewMoneyX2, moneyX2Active);
    Show(_viewLuckyX2, luckyX2Active);
    Show(_strength, strengthActive);
    for (const engine::Ref<engine::Text>& hidden : {_timerMoneyX2, _timerLuckyX2})
        if (engine::Text* t = hidden.Get()) t->gameObject()->SetActive(false);
}

void SessionInfo::OnDestroy() {
    StopAllCoroutines();
    timers_ = {};
    // The comparison keeps a duplicate that is being destroyed from emptying the reference to the
    // surviving instance.
    if (instance.Get() == this) instance.Reset();
}

void SessionInfo::AddBonusType(BonusType_Zumbrel type) {
    if (!isInitialized || isApplicationQuitting) {
        engine::Log::Warning("SessionInfo not initialized or application is quitting", this);
        return;
    }
    if (!IsValid()) {
        engine::Log::Error("Cannot start coroutine - object is not valid", this);
        return;
    }
    // The enum value is the array index, so the values must stay within 0 to 2 unless timers_
    // grows with them.
    engine::RoutineHandle& timer = timers_[size_t(type)];
    // The old routine is stopped without DeactivateBonus, so the bonus does not drop out between
    // the two timers. Time is replaced, not added: a second strength grant with 50 s left gives
    // 180 s, not 230 s.
    if (timer) StopCoroutine(timer);
    float duration = type == BonusType_Zumbrel::Strength   ? STRENGTH_DURATION
                     : type == BonusType_Zumbrel::MoneyX2 ? MONEY_X2_DURATION
                                                          : LUCKY_X2_DURATION;
    timer = StartCoroutine(BonusTimer(type, duration));
}

engine::Routine SessionInfo::BonusTimer(BonusType_Zumbrel type, float duration) {
    ActivateBonus(type);
    float remaining = duration;
    // The floored remainder is never negative, so -1 matches no value and the first pass always
    // writes the text.
    int shownSeconds = -1;  // the whole seconds the countdown shows; the text changes once a second
    while (remaining > 0 && IsValid()) {
        // Frame time is taken off before the first text is written: with a frame of 0.016 s a 180
        // s grant has 179.984 s left and opens at 02:59.
        remaining -= Time().deltaTime;
        int whole = int(std::floor(std::max(remaining, 0.0f)));
        if (whole != shownSeconds) {
            shownSeconds = whole;
            UpdateTimerText(type, float(whole));
        }
        co_await engine::NextFrame();
    }
    if (IsValid()) DeactivateBonus(type);
}

void SessionInfo::ActivateBonus(BonusType_Zumbrel type) {
    switch (type) {
        case BonusType_Zumbrel::Strength:
            strengthActive = true;
            if (_strength) {
                Show(_strength, true);
                if (engine::Text* t = _timerStrength.Get()) t->gameObject()->SetActive(true);
                engine::Log::Info("Strength X2 Active", this);
            }
            ApplyLadderX2(true);
            break;
        case BonusType_Zumbrel::LuckyX2:
            luckyX2Active = true;
            Show(_viewLuckyX2, true);
            break;
        case BonusType_Zumbrel::MoneyX2:
            moneyX2Active = true;
            Show(_viewMoneyX2, true);
            break;
    }
}

void SessionInfo::DeactivateBonus(BonusType_Zumbrel type) {
    // Money x2 and luck x2 stay on once they are on; only their timer is forgotten.
    if (type == BonusType_Zumbrel::Strength) {
        strengthActive = false;
        Show(_strength, false);
        if (engine::Text* t = _timerStrength.Get()) t->gameObject()->SetActive(false);
        ApplyLadderX2(false);
    }
    // The routine is over or about to end, so forgetting its handle leaves the next grant nothing
    // to stop.
    timers_[size_t(type)] = {};
}

void SessionInfo::ApplyLadderX2(bool state) {
    // The bonus reaches the climb whether or not the scene shows its marker.
    if (PlayerController_Zumbrel* controller = world().FindObjectOfType<PlayerController_Zumbrel>())
        controller->SetLadderX2(state);
}

void SessionInfo::UpdateTimerText(BonusType_Zumbrel type, float seconds) {
    const engine::Ref<engine::Text>& text = type == BonusType_Zumbrel::Strength  ? _timerStrength
                                            : type == BonusType_Zumbrel::MoneyX2 ? _timerMoneyX2
                                                                                 : _timerLuckyX2;
    engine::Text* t = text.Get();
    if (!t) return;
    float s = std::max(seconds, 0.0f);
    // Minutes are the whole part of s / 60 and seconds the remainder: 125 s gives 2 and 5, shown
    // as 02:05.
    t->SetText(fmt::format("{:02}:{:02}", int(std::floor(s / 60)), int(std::floor(std::fmod(s, 60.0f)))));
}

}  // namespace zumbrel

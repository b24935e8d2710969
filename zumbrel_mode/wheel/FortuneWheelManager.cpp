/*
 * Runs a prize wheel with paid and free turns. TurnWheel draws the sector by weight at once and
 * derives the stopping angle from it, so the spin only shows a result already fixed. Update then
 * turns the circle and, when the time is up, hands the sector's reward to Pay. _isStarted marks a
 * spin under way and blocks further turns. The free turn's wait runs from a time kept in the
 * preferences, from which SetNextFreeTime gets _nextFreeTurnTime.
 */
#include "zumbrel_mode/wheel/FortuneWheelManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/LocalDateText.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace zumbrel {

using foundation::ValueSystem_Zumbrel;
using foundation::ValueType;

// ---- the free turn's stored time ----------------------------------------------------------------

engine::DateTime FortuneWheelManager::Now() const { return LocalNow(); }

std::optional<engine::DateTime> FortuneWheelManager::ReadLastFreeTurn() const {
    const auto* prefs = world().GetService<engine::PreferencesStore>();
    if (!prefs) return std::nullopt;
    std::optional<std::string> text = prefs->RawText(LAST_FREE_TURN_TIME_NAME);
    if (!text) return std::nullopt;
    int64_t ticks = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, ticks);
    engine::DateTime when{ticks, engine::DateTimeKind::Local};
    // The whole text has to be a number: for "123x" the parse stops at the x, ptr is not end, and
    // the value is refused.
    if (ec != std::errc() || ptr != end || !when.IsValid()) {
        // A broken value is treated as none: the wheel starts its wait anew.
        engine::Log::Warning(fmt::format("[FortuneWheel] Unreadable \"{}\" value \"{}\"; taken as missing",
                                         LAST_FREE_TURN_TIME_NAME, *text),
                             this);
        return std::nullopt;
    }
    return when;
}

void FortuneWheelManager::StoreNowAsLastFreeTurn() {
    if (auto* prefs = world().GetService<engine::PreferencesStore>())
        prefs->SetString(LAST_FREE_TURN_TIME_NAME, std::to_string(Now().ticks));
}

void FortuneWheelManager::SetNextFreeTime() {
    // With nothing stored the wait counts from now. A wait of 4 h 30 min, for example, adds 16200
    // s to the last turn.
    engine::DateTime last = ReadLastFreeTurn().value_or(Now());
    _nextFreeTurnTime = last.AddSeconds(double(TimerMaxHours) * 3600 + double(TimerMaxMinutes) * 60 + TimerMaxSeconds);
}

void FortuneWheelManager::ResetTimer() {
    if (auto* prefs = world().GetService<engine::PreferencesStore>()) prefs->DeleteKey(LAST_FREE_TURN_TIME_NAME);
}

// Switching IsFreeTurnEnabled off removes the wait, not the free turn: it is then always due.
bool FortuneWheelManager::FreeTurnDue() const { return !IsFreeTurnEnabled || Now() >= _nextFreeTurnTime; }

void FortuneWheelManager::UpdateFreeTurnTimer() {
    double left = std::max(0.0, _nextFreeTurnTime.TotalSecondsSince(Now()));
    // Rounded up so that the clock reaches zero only when the turn is due: 3725.2 s becomes 3726
    // and reads 01:02:06.
    auto whole = int64_t(std::ceil(left));
    hoursLeft = int(whole / 3600);
    minutesLeft = int(whole / 60 % 60);
    secondsLeft = int(whole % 60);
    if (engine::Text* label = FreeTurnTimerText.Get()) {
        std::string text = whole > 0 ? fmt::format("{:02}:{:02}:{:02}", hoursLeft, minutesLeft, secondsLeft)
                                     : freeTurnReadyText;
        // Update comes through here every frame, so the label is touched only when its text
        // changes.
        if (label->text() != text) label->SetText(text);
    }
}

// ---- buttons ------------------------------------------------------------------------------------

void FortuneWheelManager::EnableButton(engine::Button* button) {
    if (!button) return;
    button->interactable = true;
    if (engine::Graphic* g = button->targetGraphic.Get()) g->color = {1, 1, 1, 1};
}

void FortuneWheelManager::DisableButton(engine::Button* button) {
    if (!button) return;
    button->interactable = false;
    if (engine::Graphic* g = button->targetGraphic.Get()) g->color = {1, 1, 1, 0.5f};
}

void FortuneWheelManager::ShowPaidTurnButton() {
    if (engine::Button* b = PaidTurnButton.Get()) b->gameObject()->SetActive(true);
}

void FortuneWheelManager::ShowFreeTurnButton() {
    if (engine::Button* b = PaidTurnButton.Get()) b->gameObject()->SetActive(false);
}

void FortuneWheelManager::ShowTurnButtons() {
    if (_isStarted) {
        DisableButton(PaidTurnButton.Get());
        DisableButton(FreeTurnButton.Get());
    } else {
        EnableButton(PaidTurnButton.Get());
        if (FreeTurnDue())
            EnableButton(FreeTurnButton.Get());
        else
            DisableButton(FreeTurnButton.Get());
    }
    // The two are equal just when the close button is in the wrong state, shown during a spin or
    // hidden after it.
    if (engine::GameObject* close = CloseWheel.Get())
        if (close->activeSelf() == _isStarted) close->SetActive(!_isStarted);
}

// ---- turns --------------------------------------------------------------------------------------

bool FortuneWheelManager::BaseRefusesCreature() const {
    // One creature sector is enough to demand a free slot, as the sector is not drawn yet; a wheel
    // without any needs no base.
    bool anyCreature = std::any_of(Sectors.begin(), Sectors.end(), [](const FortuneWheelSector& s) {
        return s.RewardCallback.kind == WheelRewardKind::Zumbrel;
    });
    if (!anyCreature) return false;
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    // The base shows its slots-full notice when it has no free slot.
    return !base || !base->GetFreeZumbrelPoint();
}

void FortuneWheelManager::TurnWheelButtonClick() {
    // Both are checked before the payment, because TurnWheel would turn the player away for them
    // only after the diamonds were taken.
    if (_isStarted || BaseRefusesCreature()) return;
    if (!ValueSystem_Zumbrel::SubstractionBalance(kPaidTurnPrice, ValueType::Diamond)) return;
    TurnWheel(false);
}

void FortuneWheelManager::TurnWheelForFree() {
    if (!FreeTurnDue()) {
        engine::Log::Info("[FortuneWheel] The free turn is not due yet", this);
        return;
    }
    TurnWheel(true);
}

float FortuneWheelManager::SectorAngle(size_t index, size_t count) {
    if (count == 0) return 0;
    // Sector 0 stops one step round, not at 0: with 8 sectors the step is 45 degrees, so index 0
    // gives 45 and index 7 gives 360.
    return float((index + 1) * (360 / count));
}

size_t FortuneWheelManager::SectorForDraw(int64_t r) const {
    int64_t sum = 0;
    for (size_t i = 0; i < Sectors.size(); ++i) {
        sum += Sectors[i].Probability;
        // The first sector whose running sum reaches r wins. With weights 10, 30 and 60, r = 10
        // picks sector 0, 11 picks sector 1 and 41 picks sector 2; a weight of 0 is not picked
        // here, since r is at least 1.
        if (sum >= r) return i;
    }
    return 0;
}

bool FortuneWheelManager::TurnWheel(bool free) {
    if (_isStarted) {
        engine::Log::Info("[FortuneWheel] The wheel is spinning; no new turn", this);
        return false;
    }
    if (Sectors.empty()) {
        engine::Log::Error("[FortuneWheel] The wheel has no sectors", this);
        return false;
    }
    if (BaseRefusesCreature()) return false;
    _currentLerpRotationTime = 0;
    int64_t total = 0;
    for (const FortuneWheelSector& s : Sectors) total += s.Probability;
    // r is drawn from 1 to the sum of the weights, both ends included.
    int64_t r = total >= 1 ? 1 + int64_t(engine::Random::Shared().Range(0, int(std::min<int64_t>(total, INT32_MAX)))) : 1;
    // Weights that add up to nothing leave no draw to make, so the first sector is taken.
    size_t chosen = total >= 1 ? SectorForDraw(r) : 0;
    _finalSector = chosen;
    _isStarted = true;
    // The circle comes to rest on the sector's angle only if kExtraTurns is a whole number of
    // turns in degrees.
    _finalAngle = SectorAngle(chosen, Sectors.size()) + kExtraTurns;
    if (free) {
        // The order matters: SetNextFreeTime reads the stored time back, and with the old one the
        // next free turn would be due too early.
        StoreNowAsLastFreeTurn();
        SetNextFreeTime();
    }
    engine::Log::Info(fmt::format("[FortuneWheel] Turn ({}): sector {} \"{}\"", free ? "free" : "paid", chosen,
                                  Sectors[chosen].RewardValue),
                      this);
    return true;
}

float FortuneWheelManager::SpinCurve(float t) {
    // Slow at both ends and fastest in the middle: 0.25 gives about 0.10, 0.5 gives 0.5 and 0.75
    // about 0.90.
    float s = t * t * t * (t * (6 * t - 15) + 10);
    return std::clamp(s, 0.0f, 1.0f);
}

// ---- rewards ------------------------------------------------------------------------------------

void FortuneWheelManager::RewardCoins(int32_t amount) { ValueSystem_Zumbrel::AddBalance(amount, ValueType::Coin); }

void FortuneWheelManager::RewardDiamonds(int32_t amount) {
    ValueSystem_Zumbrel::AddBalance(amount, ValueType::Diamond);
}

void FortuneWheelManager::RewardZumbrel(const std::string& zumbrelId) {
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    // Looked up again, as the slot seen before the spin may have been filled while the wheel
    // turned.
    ZumbrelPoint* point = base ? base->GetFreeZumbrelPoint() : nullptr;
    ZumbrelPtr definition;
    if (const ZumbrelManager* manager = ZumbrelManager::instance.Get())
        for (const ZumbrelPtr& z : manager->allZumbrels)
            if (z && z->id == zumbrelId) {
                definition = z;
                break;
            }
    if (!point || !definition) {
        engine::Log::Warning(fmt::format("[FortuneWheel] The creature \"{}\" is not given ({})", zumbrelId,
                                         point ? "no such creature" : "no free slot"),
                             this);
        return;
    }
    base->PlaceOn(*point, definition);
}

void FortuneWheelManager::Pay(const WheelReward& reward) {
    switch (reward.kind) {
        case WheelRewardKind::Coins: RewardCoins(reward.amount); break;
        case WheelRewardKind::Diamonds: RewardDiamonds(reward.amount); break;
        case WheelRewardKind::Zumbrel: RewardZumbrel(reward.zumbrelId); break;
    }
}

// ---- life ---------------------------------------------------------------------------------------

void FortuneWheelManager::Awake() {
    for (const FortuneWheelSector& s : Sectors)
        if (engine::Text* label = s.ValueTextObject.Get()) label->SetText(s.RewardValue);
    if (!IsFreeTurnEnabled) return;
    // On a first start this counts from now, so the first free turn comes after a full wait rather
    // than at once.
    SetNextFreeTime();
    // Only the wheel's very first start stores a time (a broken value counts as none).
    if (!ReadLastFreeTurn()) StoreNowAsLastFreeTurn();
}

void FortuneWheelManager::Update() {
    ShowTurnButtons();
    if (IsFreeTurnEnabled) UpdateFreeTurnTimer();
    if (!_isStarted) return;
    _currentLerpRotationTime += Time().deltaTime;
    if (_currentLerpRotationTime > kSpinSeconds) {
        _isStarted = false;
        _currentLerpRotationTime = kSpinSeconds;
        // Brought back under 360 so the angle does not grow from turn to turn; the next spin
        // starts from here.
        _startAngle = std::fmod(_finalAngle, 360.0f);
        // The sector drawn in TurnWheel is paid, not one read off the angle; the bounds check
        // covers a list changed during the spin.
        if (_finalSector && *_finalSector < Sectors.size()) Pay(Sectors[*_finalSector].RewardCallback);
        return;
    }
    float s = SpinCurve(_currentLerpRotationTime / kSpinSeconds);
    if (engine::Transform* circle = Circle.Get())
        circle->SetLocalRotation(engine::math::Euler(0, 0, _startAngle + (_finalAngle - _startAngle) * s));
}

}  // namespace zumbrel

/*
 * Runs the ad break as a chain of three steps. Update measures scaled time and starts Announce,
 * which fills and shows the panel and one frame later starts Countdown. Countdown pauses the game
 * through the scene's pause manager, counts in real time and asks for the interstitial. It can end
 * early when the scene has no pause manager or when the pause is lifted meanwhile, and each of its
 * exits hides the panel.
 */
#include "services/ads/AdvManager_Zumbrel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"

namespace services {
namespace {

// The pause before the interstitial, in seconds of real time.
constexpr double COUNTDOWN_SECONDS = 2;

struct CountdownText {
    const char* code;
    const char* before;
    const char* after;
};

constexpr CountdownText TEXTS[] = {
    {"ru", "Реклама будет показана через <color=yellow>", "</color> секунды"},
    {"en", "The ad will be displayed in <color=yellow>", "</color> seconds"},
    {"tr", "Reklam <color=yellow>", "</color> saniye sonra gosterilecek"},
};

// The texts of the facade's language, or null for a language without them (the panel then keeps
// the text it has).
const CountdownText* TextsForLanguage() {
    const std::string code = FacadeLanguageCode();
    for (const CountdownText& t : TEXTS)
        if (code == t.code) return &t;
    return nullptr;
}

}  // namespace

void AdvManager_Zumbrel::Start() {
    _lastAdvDelay = 0;
    _timeTime = 0;
    startTime = Time().time;
    // At 0 a break would follow every break at once and the mode could not be played.
    breaksOff_ = timerBeforeAdvertising <= 0;
    if (breaksOff_)
        engine::Log::Warning(
            fmt::format("[AdvManager_Zumbrel] timerBeforeAdvertising is {}; ad breaks are off", timerBeforeAdvertising), this);
}

void AdvManager_Zumbrel::Update() {
    if (breaksOff_) return;
    // Taken afresh from the start time each frame instead of being summed up, so rounding errors
    // of single frames do not add up.
    _timeTime = float(Time().time - startTime);
    // Measured from the last break: with a timer of 60 the first break comes just after 60 s, and
    // if that was at 60.5 the next comes after 120.5.
    if (_timeTime > float(timerBeforeAdvertising) + _lastAdvDelay) {
        engine::Log::Info("Показываем рекламу: ", this);
        StartCoroutine(Announce());
        // Recorded as soon as the break is announced; otherwise the condition would hold again
        // next frame and start a second announcement.
        _lastAdvDelay = _timeTime;
    }
}

void AdvManager_Zumbrel::ShowRemaining(double seconds) {
    // The last step usually overshoots zero: a remainder of -0.02 is raised to 0 and shown as 0.0,
    // not as a negative number.
    if (const CountdownText* t = TextsForLanguage())
        advText = fmt::format("{}{:.1f}{}", t->before, std::max(0.0, seconds), t->after);
    if (engine::Text* view = advTextView.Get()) view->SetText(advText);
}

void AdvManager_Zumbrel::HidePanel() {
    if (engine::GameObject* panel = _advPanel.Get()) panel->SetActive(false);
}

engine::Routine AdvManager_Zumbrel::Announce() {
    if (const CountdownText* t = TextsForLanguage()) advText = fmt::format("{}2{}", t->before, t->after);
    if (engine::Text* view = advTextView.Get()) view->SetText(advText);
    if (engine::GameObject* panel = _advPanel.Get()) panel->SetActive(true);
    co_await engine::NextFrame();
    // A countdown still running from an earlier break is stopped first, so that two never drive
    // the same panel and pause.
    StopCoroutine(advProcess);
    advProcess = StartCoroutine(Countdown());
}

engine::Routine AdvManager_Zumbrel::Countdown() {
    engine::Log::Info("ADV START", this);
    TargetRef<IPauseManager_Zumbrel> pause = FindInScene<IPauseManager_Zumbrel>(world());
    if (!pause) {
        engine::Log::Warning("[AdvManager_Zumbrel] The scene has no PauseManager_Zumbrel; the ad break is skipped", this);
        HidePanel();
        co_return;
    }
    // Must come before the loop, which reads an AdBreakPaused of false as a sign that the game was
    // resumed.
    pause.Get()->AdBreakPause(true);
    double elapsed = 0;
    double remaining = COUNTDOWN_SECONDS;
    while (true) {
        co_await engine::NextFrame();
        // Looked up again after every wait, since the manager may have been destroyed between
        // frames.
        IPauseManager_Zumbrel* manager = pause.Get();
        // Another page resumed the game: the break ends without the ad-pause page.
        if (!manager || !manager->AdBreakPaused()) {
            HidePanel();
            co_return;
        }
        // Unscaled time keeps the countdown running whatever the pause does to the time scale.
        elapsed += Time().unscaledDeltaTime;
        remaining -= Time().unscaledDeltaTime;
        ShowRemaining(remaining);
        if (elapsed >= COUNTDOWN_SECONDS) {
            FacadeInterstitial();
            HidePanel();
            // No wait lies between the check of the manager above and this call, so the pointer is
            // still the one tested in this frame.
            manager->AdBreakPauseAd(true);
            co_return;
        }
    }
}

}  // namespace services

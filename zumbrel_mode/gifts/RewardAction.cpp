/*
 * Asks for a rewarded advertisement when the real player stands in the zone, then runs a resting
 * countdown on the sign. OnTriggerStay starts both; Countdown lowers `_remainingTime` each frame
 * and ends in EndCooldown, which clears the flag and restores the title.
 */
#include "zumbrel_mode/gifts/RewardAction.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/participant/ParticipantOf.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/targets/TargetRef.h"
#include "foundation/texts/UTF_Zumbrel.h"

namespace zumbrel {

void RewardAction::ResetUI() {
    if (engine::TextMesh3D* t = titleText.Get()) t->gameObject()->SetActive(true);
    if (engine::TextMesh3D* t = timerText.Get()) t->gameObject()->SetActive(false);
}

void RewardAction::OnTriggerStay(engine::Collider& other) {
    // The trigger reports repeatedly while the player stands inside; the flag keeps that from
    // becoming a stream of requests.
    if (_isOnCooldown || !RealParticipantOf(other)) return;
    engine::Log::Info("TriggerStay - Real player confirmed", this);
    ExecuteCustomAction();
    if (cooldownMinutes > 0) StartCooldown();
}

void RewardAction::ExecuteCustomAction() {
    if (auto* ads = services::FindInScene<services::IRewardedAd>(world()))
        ads->MyRewardAdvShow(rewardId);
    else
        engine::Log::Error("[RewardAction] The scene has no rewarded-ad service; \"" + rewardId + "\" is not asked for", this);
}

void RewardAction::StartCooldown() {
    _isOnCooldown = true;
    _remainingTime = cooldownMinutes * 60;
    if (engine::TextMesh3D* t = titleText.Get()) t->gameObject()->SetActive(false);
    if (engine::TextMesh3D* t = timerText.Get()) t->gameObject()->SetActive(true);
    // Two countdowns at once would both subtract from `_remainingTime` and run the clock at double
    // speed.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown());
}

void RewardAction::EndCooldown() {
    _isOnCooldown = false;
    ResetUI();
}

void RewardAction::UpdateTimerDisplay() {
    engine::TextMesh3D* t = timerText.Get();
    if (!t) return;
    const foundation::UTF_Zumbrel* texts = foundation::UTF_Zumbrel::manager.Get();
    std::string caption = texts ? foundation::UTF_Zumbrel::ReadLanguageDirectory(texts->timerTimeout) : "";
    // The last frame's step can overshoot zero; clamping shows 00:00 instead of negative numbers.
    // 125.7 s shows as 02:05.
    float s = std::max(_remainingTime, 0.0f);
    t->SetText(fmt::format("{}\n{:02}:{:02}", caption, int(std::floor(s / 60)), int(std::floor(std::fmod(s, 60.0f)))));
}

engine::Routine RewardAction::Countdown() {
    while (_remainingTime > 0) {
        _remainingTime -= Time().deltaTime;
        UpdateTimerDisplay();
        co_await engine::NextFrame();
    }
    // The handle is dropped before the zone reopens, so the next StartCooldown does not try to
    // stop a finished routine.
    countdown_ = {};
    EndCooldown();
}

}  // namespace zumbrel

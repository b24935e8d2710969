/*
 * Runs a repeating cycle on a coroutine: SpawnRandomSecret swaps the current secret for a random
 * one and calls StartNewTimer, whose TimerRoutine counts spawnInterval down and calls
 * SpawnRandomSecret again. Start opens the cycle. One countdown runs at a time, tracked by
 * timerCoroutine_, and currentTimer carries the time left to the sign.
 */
#include "zumbrel_mode/secrets/SecretManager.h"

#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "zumbrel_mode/secrets/Secret.h"

namespace zumbrel {

void SecretManager::Start() {
    // Its own generator, seeded from the world's without drawing from it: hiding secrets leaves the
    // market's and the bots' luck as it was.
    engine::Random peek = engine::Random::Shared();
    random_.Seed(uint64_t(peek.Range(0, INT32_MAX)) ^ 0x5ec7e75u);
    StartNewTimer();
    SpawnRandomSecret();
}

void SecretManager::StartNewTimer() {
    if (timerCoroutine_) StopCoroutine(timerCoroutine_);
    timerCoroutine_ = StartCoroutine(TimerRoutine());
}

// True just while a picked-up secret's ad is pending; with no secret, no pickup or no ad service
// the replacement is not held back.
bool SecretManager::CurrentAdPending() const {
    const Secret* secret = currentSecret.Get();
    if (!secret || !secret->isPickedUp) return false;
    const auto* ads = services::FindInScene<services::IRewardedAd>(world());
    return ads && ads->IsSecretPending(*secret);
}

engine::Routine SecretManager::TimerRoutine() {
    currentTimer = spawnInterval;
    if (currentTimer <= 0) {
        timerCoroutine_ = {};
        SpawnRandomSecret();
        co_return;
    }
    // The frames' times are added up in double: a float countdown from 600 s drifts by a second.
    double elapsed = 0;
    while (true) {
        elapsed += Time().deltaTime;
        currentTimer = float(double(spawnInterval) - elapsed);
        UpdateTimerDisplay();
        co_await engine::NextFrame();
        // While an ad holds the swap back, currentTimer goes on below zero; UpdateTimerDisplay
        // shows that as 0.
        if (currentTimer <= 0 && !CurrentAdPending()) break;
    }
    // Cleared first, because SpawnRandomSecret ends in StartNewTimer, which would otherwise stop
    // this routine while it is still running.
    timerCoroutine_ = {};
    SpawnRandomSecret();
}

void SecretManager::SpawnRandomSecret() {
    if (secretPrefabs.empty() || spawnPoints.empty()) {
        engine::Log::Warning("No secret prefabs or spawn points assigned!", this);
        return;
    }
    const engine::Prefab& prefab = secretPrefabs[size_t(random_.Range(0, int(secretPrefabs.size())))];
    const engine::Transform* point = spawnPoints[size_t(random_.Range(0, int(spawnPoints.size())))].Get();
    // The old secret goes before the new one is made, so if that fails the world has none until a
    // later spawn succeeds.
    if (Secret* old = currentSecret.Get()) world().Destroy(old->gameObject());
    currentSecret.Reset();
    if (point && prefab) {
        engine::GameObject* made = world().Instantiate(prefab, point->GetPosition(), point->GetRotation());
        currentSecret = made ? made->GetComponentInChildren<Secret>() : nullptr;
        if (!currentSecret) engine::Log::Error("[SecretManager] A secret template made no Secret", this);
    } else {
        engine::Log::Error("[SecretManager] A secret template or spawn point is not set", this);
    }
    // Restarted even after a failed spawn, so that the next round tries again.
    StartNewTimer();
}

void SecretManager::UpdateTimerDisplay() {
    engine::TextMesh3D* text = timerText.Get();
    if (!text) return;
    // Rounded up: 0.2 s left still shows 1, and 0 appears only once the time is up.
    const int seconds = int(std::ceil(std::max(currentTimer, 0.0f)));
    text->SetText(fmt::format("{}{} {}", foundation::UTF_Zumbrel::ReadLanguageDirectory(_prefix), seconds,
                              foundation::UTF_Zumbrel::ReadLanguageDirectory(_end)));
}

}  // namespace zumbrel

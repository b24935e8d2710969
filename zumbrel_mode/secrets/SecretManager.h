// SecretManager: keeps one secret in the world. It places one at the scene's start and every
// `spawnInterval` seconds replaces it with a new random one (a random kind at a random hidden
// point), the sign counting down to the next. The countdown runs from each spawn, not from a
// pickup; a replacement due while the current secret's ad is on screen waits for that ad.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "foundation/texts/LanguageDirectory.h"

namespace engine {
class TextMesh3D;
class Transform;
}  // namespace engine

namespace zumbrel {

class Secret;

class SecretManager final : public engine::Behaviour {
public:
    float spawnInterval = 600;
    std::vector<engine::Prefab> secretPrefabs;  // each builds an object carrying a Secret
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    engine::Ref<engine::TextMesh3D> timerText;
    foundation::LanguageDirectory _prefix;
    foundation::LanguageDirectory _end;
    float currentTimer = 0;
    engine::Ref<Secret> currentSecret;

    void StartNewTimer();
    void SpawnRandomSecret();
    void UpdateTimerDisplay();

    void Start() override;

private:
    engine::Routine TimerRoutine();
    bool CurrentAdPending() const;
    engine::RoutineHandle timerCoroutine_;
    engine::Random random_;
};

}  // namespace zumbrel

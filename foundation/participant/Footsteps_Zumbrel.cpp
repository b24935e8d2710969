/*
 * Plays a random clip whenever enough game time has passed since the last step and the character
 * is walking or running, grounded and not a ragdoll. Awake looks up the sibling components once,
 * and Update reads their current speed and flags.
 */
#include "foundation/participant/Footsteps_Zumbrel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/participant/PlayerMovement_Zumbrel.h"
#include "foundation/participant/PlayerState_Zumbrel.h"

namespace zumbrel {

void Footsteps_Zumbrel::Awake() {
    _audioSource = GetComponent<engine::AudioSource>();
    _playerState = GetComponent<PlayerState_Zumbrel>();
    _playerMovement = GetComponent<PlayerMovement_Zumbrel>();
}

void Footsteps_Zumbrel::Update() {
    const PlayerMovement_Zumbrel* movement = _playerMovement.Get();
    const PlayerState_Zumbrel* state = _playerState.Get();
    if (!movement || !state) return;
    // Speed 2 gives 0.35 / 2 = 0.175 s between steps. At speed 0 the previous delay stays, which
    // avoids a division by zero.
    if (movement->currentMoveSpeed > 0) runStepDelay = RUN_STEP_SECONDS / movement->currentMoveSpeed;

    bool stepping = (state->isWalking || state->isRunning) && state->isGrounded && !state->isRagdoll;
    if (!stepping || _defaultClips.empty()) return;
    double now = Time().time;
    if (now <= _lastStepDelay + (state->isRunning ? runStepDelay : walkStepDelay)) return;
    engine::Random& random = engine::Random::Shared();
    const engine::AudioClipPtr& clip = _defaultClips[size_t(random.Range(0, int(_defaultClips.size())))];
    if (engine::AudioSource* source = _audioSource.Get(); source && clip) source->PlayOneShot(clip);
    // Stored even when the chosen clip is null, so an empty entry makes one silent step.
    _lastStepDelay = now;
}

}  // namespace zumbrel

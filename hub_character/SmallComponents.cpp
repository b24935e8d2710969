/*
 * Answers the real player's trigger contacts and times footstep sounds. The trigger handlers pass
 * the collider through HideTrigger::IsRealPlayer first, so other colliders change nothing.
 * Footsteps finds its sibling components once in Awake, then reads their speed and pace flags in
 * Update.
 */
#include "hub_character/SmallComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Outline.h"
#include "foundation/pickups/HideTrigger.h"
#include "hub_character/PlayerMovement.h"
#include "hub_character/PlayerState.h"

namespace hub {

void OutlineHolder::OutlineState(bool state) {
    if (engine::Outline* o = outline.Get()) o->SetEnabled(state);
}

void OutlineHolder::OnTriggerEnter(engine::Collider& other) {
    if (foundation::HideTrigger::IsRealPlayer(other)) OutlineState(true);
}

void OutlineHolder::OnTriggerExit(engine::Collider& other) {
    if (foundation::HideTrigger::IsRealPlayer(other)) OutlineState(false);
}

void SitObject::OnTriggerExit(engine::Collider& other) {
    if (foundation::HideTrigger::IsRealPlayer(other)) canSit = true;
}

void Footsteps::Awake() {
    _playerState = GetComponent<PlayerState>();
    _playerMovement = GetComponent<PlayerMovement>();
}

void Footsteps::Update() {
    const PlayerMovement* movement = _playerMovement.Get();
    const PlayerState* state = _playerState.Get();
    // Leaving at zero speed also keeps the division below from dividing by zero.
    if (!movement || !state || movement->currentMoveSpeed <= 0) return;
    // Equals 1 / speed: at move speed 4 it is 0.5 / 2 = 0.25 s between steps.
    runStepDelay = 0.5f / (movement->currentMoveSpeed * 0.5f);
    const float now = float(Time().time);
    if ((state->isWalking || state->isRunning) && state->isGrounded && now > _lastStepDelay + runStepDelay) {
        if (engine::AudioSource* source = _audioSource.Get(); source && !_defaultClips.empty())
            source->PlayOneShot(_defaultClips[size_t(engine::Random::Shared().Range(0, int(_defaultClips.size())))]);
        // A step counts and restarts the delay even when there is no source or clip to play.
        ++stepsPlayed;
        _lastStepDelay = now;
    }
}

}  // namespace hub

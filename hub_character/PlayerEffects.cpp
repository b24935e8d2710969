/*
 * Switches a particle effect on or off by comparing the caller's request and the PlayerState flags
 * with the remembered runEffectPlay.
 */
#include "hub_character/PlayerEffects.h"

#include "engine/core/GameObject.h"
#include "engine/animation/ParticleSystem.h"
#include "hub_character/PlayerState.h"

namespace hub {

void PlayerEffects::Awake() { _playerState = GetComponent<PlayerState>(); }

void PlayerEffects::HolderRunEffect(bool state) {
    const PlayerState* flags = _playerState.Get();
    const bool runningOnGround = flags && flags->isRunning && flags->isGrounded;
    engine::ParticleSystem* dust = _runEffect.Get();
    // Acting only on a change keeps repeated calls from restarting the effect.
    if (!runEffectPlay && state && runningOnGround) {
        if (dust) dust->Play();
        runEffectPlay = true;
    } else if (runEffectPlay && (!state || !runningOnGround)) {
        if (dust) dust->Stop();
        runEffectPlay = false;
    }
}

}  // namespace hub

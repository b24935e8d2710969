/*
 * Plays a randomly pitched blow sound when the attack animation raises its hit event. Start
 * fetches the audio source and subscribes Hit to the animator; without an animator nothing is
 * subscribed, and without a source or clip Hit stays silent.
 */
#include "hub_character/weapons/SetDamage.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace hub {

void SetDamage::Start() {
    _audioSource = gameObject()->GetComponent<engine::AudioSource>();
    if (engine::Animator* animator = gameObject()->GetComponent<engine::Animator>())
        animator->AddEventHandler(kHitEvent, [this](const engine::AnimationEvent&) { Hit(); }, this);
}

void SetDamage::Hit() {
    engine::AudioSource* source = _audioSource.Get();
    if (!source || !_hitWish) return;
    // The character's other sounds share the source: the pitch is the blow's alone.
    const float pitch = source->pitch();
    source->SetPitch(engine::Random::Shared().Range(kMinPitch, kMaxPitch));
    source->PlayOneShot(_hitWish);
    source->SetPitch(pitch);
}

}  // namespace hub

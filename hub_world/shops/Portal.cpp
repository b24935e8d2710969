/*
 * Switches a particle effect as "Player" colliders enter and leave; no count is kept, so one exit
 * stops it even while another character is inside.
 */
#include "hub_world/shops/Portal.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace hub {

void Portal::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (engine::ParticleSystem* glow = _particleSystem.Get()) glow->Play();
}

void Portal::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (engine::ParticleSystem* glow = _particleSystem.Get()) glow->Stop();
}

}  // namespace hub

/*
 * Sends the tagged ball back to its spawn point, then plays the goal's effects. Other colliders
 * are ignored, and effect references that are empty are passed over.
 */
#include "hub_world/play/GoolTrigger.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "hub_world/play/BallEntity.h"

namespace hub {

void GoolTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(BallEntity::kTag)) return;
    if (IBallEntity* ball = other.gameObject()->GetComponent<IBallEntity>()) ball->TeleportToSpawn();
    for (const engine::Ref<engine::ParticleSystem>& effect : _goolParticles)
        if (engine::ParticleSystem* p = effect.Get()) p->Play();
}

}  // namespace hub

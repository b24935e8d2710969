/*
 * Turns contacts with the course volumes into calls on the touching character's components. Each
 * handler filters by layer or tag, then looks for the component on the touching object itself and
 * does nothing if it is absent. The speed zones and the lava work in pairs, the exit handler
 * ending what the entry handler began. The volumes remember nobody, so the effect lives in the
 * character.
 */
#include "hub_character/Neighbours.h"
#include "hub_world/hazards/CourseHazards.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/kit/PlayerCharacteristic.h"
#include "hub_character/ControllerManager.h"
#include "hub_character/Entity.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerController.h"
#include "hub_character/PlayerMovement.h"

namespace hub {

namespace {

// The touching character's movement, for the speed zones.
PlayerMovement* MovementOf(engine::Collider& other) { return other.gameObject()->GetComponent<PlayerMovement>(); }

// Falls back to 1 for a player without characteristics, so the speed sums still have a base.
float BaseSpeed(const Player& player) {
    const PlayerCharacteristic* c = player.playerCharacteristics.Get();
    return c ? c->PLAYER_DEFAULT_MOVE_SPEED : 1.0f;
}

}  // namespace

bool OnEntityLayer(const engine::Collider& other) {
    return other.gameObject()->layer == engine::Layers::NameToLayer("Entity");
}

void ChangeSpeed::OnTriggerEnter(engine::Collider& other) {
    if (!OnEntityLayer(other)) return;
    if (PlayerMovement* movement = MovementOf(other)) movement->ChangeSpeed(multiple, positive, false);
}

void ChangeSpeed::OnTriggerExit(engine::Collider& other) {
    if (!OnEntityLayer(other)) return;
    // The last argument, true only on leaving, asks for the base speed again, so no multiple is
    // needed and 0 is passed.
    if (PlayerMovement* movement = MovementOf(other)) movement->ChangeSpeed(0, positive, true);
}

void SetSpeed::OnTriggerEnter(engine::Collider& other) {
    if (!OnEntityLayer(other)) return;
    Player* player = other.gameObject()->GetComponent<Player>();
    PlayerMovement* movement = player ? player->playerMovement.Get() : nullptr;
    // The sum is worked out once, on entry: a base of 5, an attribute of 2 and a bonus of 1 give
    // 8.
    if (movement) movement->SetSpeed(BaseSpeed(*player) + player->additionalAttributes.speed + player->bounsSpeed);
}

void SetSpeed::OnTriggerExit(engine::Collider& other) {
    if (!OnEntityLayer(other)) return;
    Player* player = other.gameObject()->GetComponent<Player>();
    PlayerMovement* movement = player ? player->playerMovement.Get() : nullptr;
    // Attribute and bonus are left out on leaving, so the same character goes from 8 back to 5.
    if (movement) movement->SetSpeed(BaseSpeed(*player));
}

void Lava::OnTriggerEnter(engine::Collider& other) {
    if (!OnEntityLayer(other)) return;
    // Only raises a flag on the entity; the exit handler lowers it.
    if (Entity* entity = other.gameObject()->GetComponent<Entity>()) entity->onFire = true;
}

void Lava::OnTriggerExit(engine::Collider& other) {
    if (!OnEntityLayer(other)) return;
    if (Entity* entity = other.gameObject()->GetComponent<Entity>()) entity->onFire = false;
}

void Push::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    engine::Log::Info("Collision", this);
    const engine::Vector3 pad = transform()->GetPosition();
    // The offset keeps its vertical part, so for a character above the pad's centre the direction
    // also points upward.
    const engine::Vector3 offset = other.transform()->GetPosition() - pad;
    const float length = glm::length(offset);
    // At the pad's very centre there is no direction, and dividing by a zero length would give
    // NaN, so a zero vector is passed. Otherwise the offset is scaled to length 1: (3, 0, 4) has
    // length 5 and becomes (0.6, 0, 0.8).
    const engine::Vector3 direction = length < 0.00001f ? engine::Vector3{0, 0, 0} : offset / length;
    if (PlayerController* controller = other.gameObject()->GetComponent<PlayerController>())
        controller->PushPlayer(direction, force, pad);
}

void KillTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    // The Player must sit on the tagged object itself, as parents are not searched.
    if (Player* player = other.gameObject()->GetComponent<Player>()) player->Death();
}

void TeleportToSpawn::OnTriggerEnter(engine::Collider& other) {
    if (OnEntityLayer(other)) {
        if (Player* player = other.gameObject()->GetComponent<Player>()) {
            // Water also switches to the default controller, which takes the character off a
            // vehicle; the void branch makes only the teleport call.
            if (isWater) {
                player->WaterTeleport();
                if (ControllerManager* manager = player->controllerManager.Get())
                    manager->SetControllerType(ControllerType::Default);
            } else {
                player->TeleportToSpawn();
            }
        }
    }
    // Tested apart from the layer, so a ball is sent back whether or not its object is on the
    // layer "Entity".
    if (other.CompareTag("BallEntity"))
        if (IBallEntity* ball = other.gameObject()->GetComponent<IBallEntity>()) ball->TeleportToSpawn();
}

}  // namespace hub

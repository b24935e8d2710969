/*
 * Searches the entering collider's parents for a Player, so a collider on a child object counts
 * too; anything else is ignored.
 */
#include "minigames/colour_platforms/FallCatcher.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "hub_character/Player.h"

namespace minigames {

void FallCatcher::OnTriggerEnter(engine::Collider& other) {
    if (auto* player = other.gameObject()->GetComponentInParent<hub::Player>()) player->TeleportToSpawn();
}

}  // namespace minigames

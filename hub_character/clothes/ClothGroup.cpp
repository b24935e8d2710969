/*
 * Passes the group's own switching on and off to its members, skipping those gone or being
 * destroyed.
 */
#include "hub_character/clothes/ClothGroup.h"

#include "engine/core/GameObject.h"

namespace hub {

void ClothGroup::SetMembers(bool active) {
    for (const auto& member : members)
        if (engine::GameObject* go = member.Get(); go && !go->isDestroying()) go->SetActive(active);
}

}  // namespace hub

/*
 * Each search takes the first ready bot in the order the physics query returned them, not the
 * nearest, and stores it in currentNPC. That reference links the search to the three button
 * handlers, which do nothing while no bot is held.
 */
#include "hub_world/chatter/BotInteractionManager.h"

#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "hub_character/bots/NPC.h"

namespace hub {

void BotInteractionManager::Start() {
    if (!targetObject) targetObject = gameObject();
}

void BotInteractionManager::CheckBots() {
    const int count = engine::Physics::OverlapSphereNonAlloc(world(), transform()->GetPosition(), checkRadius,
                                                             std::span<engine::Collider*>(found_), entityLayer);
    bool foundBot = false;
    // Only the first `count` slots belong to this search.
    for (int i = 0; i < count && !foundBot; ++i) {
        NPC* npc = found_[size_t(i)]->gameObject()->GetComponent<NPC>();
        if (npc && npc->canInteraction) {
            currentNPC = npc;
            foundBot = true;
        }
    }
    // currentNPC is already updated here, so passing straight from one bot to another retargets
    // the buttons without touching the panel.
    if (foundBot == lastInteractionState) return;
    if (engine::GameObject* panel = targetObject.Get()) panel->SetActive(foundBot);
    lastInteractionState = foundBot;
    if (!foundBot) currentNPC = nullptr;
}

void BotInteractionManager::Fun() {
    if (NPC* npc = currentNPC.Get()) npc->Fun();
}

void BotInteractionManager::Aggressive() {
    if (NPC* npc = currentNPC.Get()) npc->Aggressive();
}

void BotInteractionManager::Friendly() {
    if (NPC* npc = currentNPC.Get()) npc->Friendly();
}

}  // namespace hub

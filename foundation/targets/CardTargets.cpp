/*
 * Looks up the scene's card collection anew on each call, so no pointer to it is kept across scene
 * changes, and passes it the card to grant.
 */
#include "foundation/targets/CardTargets.h"

#include <string>

#include "engine/core/Log.h"

namespace services {

bool GrantCard(const engine::World& world, int cardId) {
    ICollectionsManager* collection = FindInScene<ICollectionsManager>(world);
    if (!collection) {
        engine::Log::Warning("No card collection in this scene: card " + std::to_string(cardId) + " not granted");
        return false;
    }
    // AddCards reports nothing back, so true also covers an index that the collection skipped.
    collection->AddCards(cardId);
    return true;
}

bool GrantRandomCard(const engine::World& world) {
    ICollectionsManager* collection = FindInScene<ICollectionsManager>(world);
    if (!collection) {
        engine::Log::Warning("No card collection in this scene: random card not granted");
        return false;
    }
    const int cardId = collection->GetRandomCard();
    // Card 0 is valid; only a negative index means an empty collection.
    if (cardId < 0) {
        engine::Log::Warning("The card collection has no cards: random card not granted");
        return false;
    }
    collection->AddCards(cardId);
    return true;
}

}  // namespace services

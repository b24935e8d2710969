// The collection cards as the modes grant them: the hub courses (a random card per finish), the
// daily reward (day 4: card 3 three times), a won hide-and-seek round and a won killer round.
// The hub world's CollectionsManager implements the interface beside engine::Behaviour; the calls
// below find the scene's one instance, and a scene without a collection warns and grants nothing.
#pragma once

#include "foundation/targets/TargetRef.h"

namespace services {

// The scene's card collection (CollectionsManager).
class ICollectionsManager {
public:
    virtual ~ICollectionsManager() = default;
    // A uniformly random card index in [0, number of cards); -1 when the collection has no cards.
    virtual int GetRandomCard() const = 0;
    // Grants one card of that index: counted in the save record, announced, saved. An index outside
    // the collection is logged and skipped.
    virtual void AddCards(int cardId) = 0;
};

// Grants card `cardId` through the scene's collection. Returns false (with a warning) when the
// scene has none.
bool GrantCard(const engine::World& world, int cardId);
// Grants one random card through the scene's collection; false (with a warning) when it has none
// or the collection is empty.
bool GrantRandomCard(const engine::World& world);

}  // namespace services

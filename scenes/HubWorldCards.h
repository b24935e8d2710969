// The hub's card collection: the four cards' icons painted from data/hub/cards.json, the
// CollectionsManager, the page "Collection" (a card per entry with its name and "count/target",
// `CollectionClose`) opened by the HUD's `CollectionButton`, the world board north of the plaza that
// shows the same cards, and the layer over the interface where granted cards fly to the button.
#pragma once

#include "engine/core/Math.h"
#include "scenes/prefabs/SceneKitPrefabs.h"

namespace hub {
class CollectionsManager;
}

namespace scenes {

inline const engine::Vector3 kHubCardBoard{22, 0, 52};  // the board's foot; it faces the plaza (-z)

hub::CollectionsManager* BuildHubCards(engine::World& world, const HubSceneKit& kit);

}  // namespace scenes

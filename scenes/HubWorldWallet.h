// The hub's wallet on the heads-up display: the coins and the diamonds, each beside its icon, at
// the top left under the scene's name. The wallet object (foundation::ValueSystem) keeps the two
// texts up to date; it is the one the hub's shops, rewards and quests pay into and from.
#pragma once

#include "scenes/prefabs/SceneKitPrefabs.h"

namespace foundation {
class ValueSystem;
}

namespace scenes {

foundation::ValueSystem* BuildHubWallet(engine::World& world, const HubSceneKit& kit);

}  // namespace scenes

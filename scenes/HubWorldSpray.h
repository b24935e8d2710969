// The hub's spray colours: six paintable objects (the statue on the north-west lane at
// (-26, 0, 26) first) on a layer of their own, the colours manager on the real player with the
// spray can in his hand, the "Spray" button that shows near a paintable object and the page
// "SelectColor" with a swatch per colour of data/hub/colors.json.
#pragma once

#include "scenes/prefabs/SceneKitPrefabs.h"

namespace engine {
class GameObject;
}
namespace hub {
class ColorsManager;
}

namespace scenes {

inline constexpr int kHubPaintableLayer = 17;  // "Paintable": what the spray looks for

hub::ColorsManager* BuildHubSpray(engine::World& world, const HubSceneKit& kit, engine::GameObject* player);

}  // namespace scenes

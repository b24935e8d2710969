// The hub's hidden memes (data/hub/memes.json): a small figure for each, which the real player
// collects by walking into it, and their manager with the reward cloth.
#pragma once

#include "scenes/prefabs/SceneKitPrefabs.h"

namespace hub {
class MemeManager;
}

namespace scenes {

hub::MemeManager* BuildHubMemes(engine::World& world);

}  // namespace scenes

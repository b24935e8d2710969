// The hub's reward pages: the daily-reward page "DailyReward" (today's card in the middle of the
// screen with its claim button at the screen's centre, tomorrow's preview to its right).
#pragma once

#include "scenes/prefabs/SceneKitPrefabs.h"

namespace hub {
class DailyReward;
}

namespace scenes {

hub::DailyReward* BuildHubDailyReward(engine::World& world, const HubSceneKit& kit);

}  // namespace scenes

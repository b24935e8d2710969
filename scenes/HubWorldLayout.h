// Where the hub's areas lie, in metres (the player starts at the origin facing +z, north). The hub
// character's test ground stays in the middle; round it, on a 240 m square of ground:
// - north-west, the lane of the first finds: meme (-10, 0, 10), the jump-quest giver (-18, 0, 18),
//   the paintable statue (-26, 0, 26), sticker spot 0 (-34, 0, 34);
// - north, the course gate at z = 60 (HubCourseGate.h);
// - west, at x = -60, the paid stands and the portals to the other modes (kHubWestRow);
// - east, the football pitch and the dance floor, then the weapon stands and the skin offer
//   (kHubEastShops);
// - south, the trampolines, the hill, the maze and the hay cart by the tower (the quests' builder
//   places them; kHubSouthQuests is the middle of the room kept for them), and to the south-east
//   the training guide with its training ground and the coin shooter.
// Paved paths lead from the middle to each area.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace scenes {

inline const engine::Vector3 kHubGroundSize{240, 1, 240};  // centred on the origin, top at y = 0

// West: a row along x = -60 from z = -30 to 30 (paid stands and portals).
inline const engine::Vector3 kHubWestRow{-60, 0, 0};
// East: the pitch (24 m along x, 36 m along z, goals at its north and south ends) and the dance
// floor north of it; the weapon stands and the skin offer south of the pitch, in a 30 x 16 m
// area round kHubEastShops.
inline const engine::Vector3 kHubPitchCentre{72, 0, -4};
inline const engine::Vector3 kHubPitchSize{24, 0, 36};
inline const engine::Vector3 kHubDanceFloorCentre{72, 0, 32};
inline constexpr float kHubDanceFloorSide = 10;
inline const engine::Vector3 kHubEastShops{72, 0, -44};
// South: the quests' trampolines, hill and maze in the 70 x 50 m area round kHubSouthQuests
// (x -55 to 15, z -60 to -110); the training guide, its training ground (the training mob comes
// out at kHubTrainingTarget) and the coin shooter on its mast south-east of it.
inline const engine::Vector3 kHubSouthQuests{-20, 0, -85};
inline const engine::Vector3 kHubTrainingGuide{36, 0, -62};
inline const engine::Vector3 kHubTrainingTarget{36, 0, -84};
inline const engine::Vector3 kHubCoinShooter{54, 8, -70};  // the muzzle, 8 m over the ground

// The paved paths from the middle of the hub to its areas (drawn on the ground, walked over).
void BuildHubPaths(engine::World& world);

}  // namespace scenes

// The hub's course gate and sky. The gate: three course portals side by side at z = 60 (pogo stick
// at x = -12, bicycle at 0, umbrella at 12) with their lock signs, the mission manager over them,
// the three level pages they open ("PogoSelector", "BicycleSelector", "UmbrellaSelector": the first
// level free, pro for coins, cheater for diamonds), a Ferris wheel beside the plaza, and the arrival
// point 6 m before the gate where a player coming back from a course stands. The sky: forty clouds
// drifting towards -x, coming back in their respawn box beyond x = 250.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct HubSceneKit;

inline const engine::Vector3 kCourseGatePortals[3] = {{-12, 0, 60}, {0, 0, 60}, {12, 0, 60}};
inline const engine::Vector3 kCourseGateArrival{0, 0, 54};

// Builds the gate into the hub; `arrival` (the player's portal point) is moved before the gate.
void BuildHubCourseGate(engine::World& world, const HubSceneKit& kit, engine::Transform* arrival);

// The forty clouds of the hub's sky.
void BuildHubClouds(engine::World& world);

}  // namespace scenes

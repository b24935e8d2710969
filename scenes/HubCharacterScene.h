// The hub character's test ground (build index 2 until the hub world takes it): flat ground, two
// ramps, a 6 m tower with a ladder, a bench with its sit button, the three vehicle pickups, a zip
// line from the tower top, the spawn area, the prompt, the follow camera and the touch layout.
//
// Layout (metres; the player starts at the origin facing +z): pogo pickup (0, 0, 8), umbrella
// pickup (8, 0, 0), bicycle pickup (-8, 0, 0), spawn area a 4 m square around (0, 0, -4), the
// ladder's foot (0, 0, -10) on the tower's +z face, the zip line's landing 25 m beyond the tower
// along -z. Scripted runs rely on it.
//
// The builder is made of the functions below so that other pieces of the hub can add theirs.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "scenes/prefabs/HubControls.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/SceneKitPrefabs.h"

namespace engine {
class GameObject;
class Renderer;
class Transform;
class World;
}  // namespace engine

namespace hub {
class Player;
class PlayersManager;
}  // namespace hub

namespace scenes {

inline constexpr float kHubGravity = 15.0f;  // m/s², the characters' and the physics world's
inline const engine::Vector3 kHubPogoPickup{0, 0, 8};
inline const engine::Vector3 kHubUmbrellaPickup{8, 0, 0};
inline const engine::Vector3 kHubBicyclePickup{-8, 0, 0};
inline const engine::Vector3 kHubSpawnCentre{0, 0, -4};
inline const engine::Vector3 kHubLadderFoot{0, 0, -10};
inline const engine::Vector3 kHubTowerCentre{0, 3, -12};  // 4 x 6 x 4 m
inline constexpr float kHubZipLineLength = 25;             // metres beyond the tower centre along -z

// The ground, ramps, tower and ladder, the spawn area and the portal point.
struct HubTestGround {
    engine::GameObject* ground = nullptr;
    engine::GameObject* tower = nullptr;
    engine::GameObject* ladder = nullptr;
    engine::Renderer* spawnArea = nullptr;
    engine::Transform* portalPoint = nullptr;
};
HubTestGround BuildHubTestGround(engine::World& world, engine::GameObject* stageGround);

// The real player, its camera and touch layout, two bots and the registry.
struct HubCharacterActors {
    prefabs::HubPlayerRig player;
    prefabs::HubControls controls;
    std::vector<hub::Player*> bots;
    hub::PlayersManager* registry = nullptr;
};
HubCharacterActors BuildHubCharacterActors(engine::World& world, const HubSceneKit& kit, const HubTestGround& ground);

// The bench at `position` with a world-space sit button over it.
void BuildHubBench(engine::World& world, const HubCharacterActors& actors, engine::Vector3 position);
// The zip line from the tower top to its landing.
void BuildHubZipLine(engine::World& world, const HubCharacterActors& actors);

// The three vehicle pickups (collect-once ids below) at their places of the layout.
inline constexpr int kHubPogoPickupId = 201;
inline constexpr int kHubUmbrellaPickupId = 202;
inline constexpr int kHubBicyclePickupId = 203;
void BuildHubVehiclePickups(engine::World& world, const HubCharacterActors& actors);

// Build index 2's builder.
void BuildHubCharacterScene(engine::World& world);

}  // namespace scenes

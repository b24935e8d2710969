// The stage the hub-era mini games (killer lobby and arena, coloured platforms, lucky blocks) are
// built on: the save loader, the ground on the ground layer, the hub scene kit, the real player
// with its camera and touch layout, bots with navigation agents, the players registry with its
// spawn area, the hub wallet's coin and diamond counters and the hub start-up.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Json.h"
#include "scenes/prefabs/HubControls.h"
#include "scenes/prefabs/HubPlayer.h"
#include "scenes/prefabs/SceneKitPrefabs.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace foundation {
class ValueSystem;
}

namespace hub {
class Player;
class PlayersManager;
class WeaponManager;
}  // namespace hub

namespace scenes {

inline constexpr float kMiniGameGravity = 15.0f;  // m/s², as the hub's

struct MiniGameStageSettings {
    engine::Vector3 groundSize{80, 1, 80};
    engine::Color groundColor{0.45f, 0.7f, 0.35f, 1};
    engine::Vector3 playerStart{0, 0, 0};
    float playerYaw = 0;
    engine::Vector3 spawnCentre{0, 0, 0};  // the spawn area (bots and fallers come back there)
    engine::Vector3 spawnSize{4, 0.02f, 4};
    std::vector<engine::Vector3> bots;     // where each bot starts
    bool boxCounters = false;              // the wallet also shows the upgrade boxes
    bool weapons = false;                  // the player fights: weapons, quick slots and attack buttons
};

struct MiniGameStage {
    HubSceneKit kit;
    engine::GameObject* ground = nullptr;
    prefabs::HubPlayerRig player;
    prefabs::HubControls controls;
    std::vector<hub::Player*> bots;
    hub::PlayersManager* registry = nullptr;
    foundation::ValueSystem* wallet = nullptr;
    hub::WeaponManager* weapons = nullptr;  // with settings.weapons
};

MiniGameStage BuildMiniGameStage(engine::World& world, const MiniGameStageSettings& settings);

// The colour `key` of a data entry as [r, g, b] (0 to 1); `fallback` when missing or malformed.
engine::Color ReadDataColor(const engine::json::Json& entry, const char* key, engine::Color fallback);

// A solid box on the ground layer (drawn in `color`).
engine::GameObject* MiniGameBlock(engine::World& world, const char* name, engine::Vector3 centre, engine::Vector3 size,
                                  engine::Color color);

}  // namespace scenes

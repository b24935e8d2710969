#include "scenes/KillerTrainingMob.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "minigames/killer/SpawnPoint.h"
#include "scenes/KillerMobs.h"

namespace scenes {
namespace {

using Figure = foundation::CreatureFigureDescription;

constexpr float kTrainingMobHealth = 60;  // three or four swings of the bare hands
constexpr float kTrainingMobSpeed = 1.5f;  // m/s: slow, so a new player can face it
constexpr float kTrainingMobSize = 1.1f;

KillerMobKind TrainingMob() {
    KillerMobKind kind;
    kind.id = "training_box";
    kind.name = "TrainingMob";
    kind.health = kTrainingMobHealth;
    kind.speed = kTrainingMobSpeed;
    kind.size = kTrainingMobSize;
    Figure look;
    look.body = Figure::Body::Box;
    look.head = Figure::Head::None;
    look.eyes = 2;
    look.legs = 2;
    look.size = kTrainingMobSize;
    look.color = {0.72f, 0.52f, 0.3f, 1};  // a wooden crate
    look.accent = {0.95f, 0.85f, 0.4f, 1};
    kind.figure = look;
    kind.dropsCoins = false;  // killer coins count in the killer rounds alone
    kind.giveSuperSkin = true;
    kind.superSkinIcon = "win";
    return kind;
}

}  // namespace

minigames::SpawnPoint* BuildHubTrainingMob(engine::World& world, engine::Vector3 at) {
    engine::GameObject* go = world.CreateGameObject("TrainingMobSpawnPoint");
    go->transform()->SetPosition(at);
    auto* point = go->AddComponent<minigames::SpawnPoint>();
    point->enemyPrefab = KillerMobPrefab(TrainingMob());
    return point;
}

}  // namespace scenes

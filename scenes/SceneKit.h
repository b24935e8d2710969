// Pieces every scene is built from: the camera, the sun and the ground (a lit green box).
#pragma once

#include "engine/core/Math.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace scenes {

struct StageSettings {
    engine::Vector3 cameraPosition{0, 8, -12};  // metres
    engine::Vector3 cameraEuler{25, 0, 0};      // degrees
    engine::Vector3 groundSize{100, 1, 100};    // metres; the top face sits at y = 0
    engine::Color groundColor{0.45f, 0.7f, 0.35f, 1.0f};
};

struct Stage {
    engine::GameObject* camera = nullptr;
    engine::GameObject* light = nullptr;
    engine::GameObject* ground = nullptr;
};

Stage BuildStage(engine::World& world, const StageSettings& settings);

}  // namespace scenes

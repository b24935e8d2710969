// Pieces every scene is built from: the camera, the sun and the ground (a lit green box).
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class World;
class GameObject;
class Transform;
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

// A solid box: drawn in its colour, with a box collider, centred at `centre` (world position) and
// scaled to `size`, on `layer`, under `parent` when one is given.
engine::GameObject* SolidBlock(engine::World& world, const char* name, const engine::Vector3& centre,
                               const engine::Vector3& size, const engine::Color& color, int layer = 0,
                               engine::Transform* parent = nullptr);
// An invisible trigger box of `size` centred at `centre` (world position), on `layer`, under `parent`
// when one is given.
engine::GameObject* TriggerBlock(engine::World& world, const std::string& name, const engine::Vector3& centre,
                                 const engine::Vector3& size, int layer = 0, engine::Transform* parent = nullptr);

}  // namespace scenes

// The pieces of a course as the scene builder makes them from a layout (hub_world/courses/
// CourseLayout.h): floors and ramps, the spawn area, the start pad, checkpoints with their flags,
// the finish arch, kill and water volumes, disappearing tiles, push pads, lifts, sliders, waypoint
// platforms, sliding blocks, pendulums, lava, mud and boost zones.
#pragma once

#include <vector>

#include "hub_world/courses/CourseLayout.h"

namespace engine {
class GameObject;
class Renderer;
class World;
}  // namespace engine

namespace hub {
class Checkpoint;
}

namespace scenes {

// What the course's manager and registry need from the pieces built.
struct CoursePieces {
    std::vector<hub::Checkpoint*> checkpoints;  // in the file's order
    engine::Renderer* spawnArea = nullptr;
    int moving = 0;  // platforms, sliding blocks and pendulums
};

// Builds `piece` into the scene.
void BuildCoursePiece(engine::World& world, const hub::CoursePiece& piece, CoursePieces& out);

// A kinematic platform: a unit-scale root with its solid box and body, the model as a child, and a
// rider zone over its top (the platform's own trigger, so riders board it).
engine::GameObject* BuildMovingPlatform(engine::World& world, const char* name, const engine::Vector3& at,
                                        const engine::Vector3& size, const engine::Color& color);

}  // namespace scenes

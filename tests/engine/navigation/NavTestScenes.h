// Small navigation scenes for the navigation tests, built from boxes, and helpers to drive agents.
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace nav_test {

using engine::NavMeshBuildSource;
using engine::Vector3;

// A flat floor whose walkable top is at y = 0, `width` (x) by `depth` (z) metres, centred on `centre`.
inline NavMeshBuildSource Floor(float width, float depth, const Vector3& centre = {0, 0, 0}) {
    return NavMeshBuildSource::Box(centre + Vector3(0, -0.25f, 0), {width, 0.5f, depth});
}

// A wall standing on the floor.
inline NavMeshBuildSource Wall(const Vector3& centreOnFloor, float width, float depth, float height = 2.0f) {
    return NavMeshBuildSource::Box(centreOnFloor + Vector3(0, height * 0.5f, 0), {width, height, depth});
}

// A 20 x 20 m room with a 12 m wall across its middle (x from -6 to 6 at z = 0).
inline std::vector<NavMeshBuildSource> RoomWithWall() { return {Floor(20, 20), Wall({0, 0, 0}, 12, 1)}; }

// Two 8 x 8 m rooms joined by a 2 m wide, 4 m long corridor along x (from x = -2 to 2).
inline std::vector<NavMeshBuildSource> TwoRoomsAndCorridor() {
    return {Floor(8, 8, {-6, 0, 0}), Floor(4, 2, {0, 0, 0}), Floor(8, 8, {6, 0, 0})};
}

inline engine::NavMeshAgent* SpawnAgent(engine::World& world, const Vector3& position, const char* name = "Agent") {
    engine::GameObject* go = world.CreateGameObject(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<engine::NavMeshAgent>();
}

// Horizontal distance, so the mesh's small height offset above the floor does not count.
inline float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
}

}  // namespace nav_test

// Navigation-mesh queries of the running world (World::Current()), for game code that has no
// agent at hand: the nearest point on the mesh and routes between two points. Both answer "none"
// while the world has no baked mesh.
#pragma once

#include "engine/core/Math.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMesh {
public:
    // Area bits: the baker makes every walkable polygon area 0; a mask selects areas by bit.
    static constexpr int WalkableArea = 0;
    static constexpr int AllAreas = -1;

    // The nearest mesh point within `maxDistance` metres of `point` (straight-line distance).
    static bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask = AllAreas);
    // A route from the mesh point nearest `from` to the one nearest `to`; true when complete or
    // partial (see path.status).
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int areaMask = AllAreas);
};

}  // namespace engine

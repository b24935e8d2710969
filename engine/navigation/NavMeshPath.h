// A route over the navigation mesh: its corners from start to end and whether it reaches the end.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete,  // the route ends at the requested end
    PathPartial,   // the end cannot be reached; the route ends at the closest reachable point
    PathInvalid,   // no route (start or end off the mesh, or no mesh)
};

struct NavMeshPath {
    std::vector<Vector3> corners;  // world positions on the mesh, start first; empty when invalid
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Metres along the corners.
    float Length() const;
};

// The result of a nearest-position search on the mesh.
struct NavMeshHit {
    Vector3 position{0.0f};  // the point on the mesh
    float distance = 0.0f;   // metres from the searched point
    int mask = 0;            // area bit of the polygon found (1 << area)
    bool hit = false;        // whether a point was found
};

}  // namespace engine

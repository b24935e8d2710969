// How the navigation mesh of a scene is baked and how its agents are simulated. A scene sets these
// on the world's NavMeshSystem in its builder; they are read when the scene's mesh is baked.
#pragma once

#include <cstdint>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {

struct NavMeshBuildSettings {
    // ---- the agent the mesh is baked for ---------------------------------------------------------
    float agentRadius = 0.5f;    // metres kept clear of walls and carved obstacles
    float agentHeight = 2.0f;    // metres of head room a walkable surface needs
    float agentMaxClimb = 0.4f;  // metres of step height an agent walks up
    float agentMaxSlope = 45.0f; // degrees; steeper surfaces are not walkable

    // ---- voxels and tiles ------------------------------------------------------------------------
    float cellSize = 0.2f;    // metres, horizontal voxel size (about a third of the radius)
    float cellHeight = 0.1f;  // metres, vertical voxel size
    int tileSize = 64;        // voxels along a tile's side; carving rebuilds whole tiles
    float maxEdgeLength = 12.0f;        // metres; longer polygon edges are split
    float maxSimplificationError = 1.3f; // voxels a simplified outline may stray from the voxel edge

    // ---- which static geometry is baked ----------------------------------------------------------
    uint32_t walkableLayerMask = Layers::kAll;  // layers whose static colliders join the mesh

    // ---- run time --------------------------------------------------------------------------------
    int maxObstacles = 256;           // carving obstacles alive at once
    int maxAgents = 128;              // agents on the mesh at once
    float maxAgentRadius = 2.0f;      // metres; the largest agent radius the crowd plans for
    int maxTileRebuildsPerFrame = 32; // tiles re-carved per frame; the rest wait for the next one
    // Half size (metres) of the box searched around a point for the mesh when an agent is placed or
    // warped, a destination is set or a path is calculated.
    Vector3 placementHalfExtents{1.0f, 2.0f, 1.0f};
};

// A copy with every value brought into the range the baker accepts; each change is logged as a
// warning naming the field.
NavMeshBuildSettings ValidatedNavMeshSettings(const NavMeshBuildSettings& settings);

}  // namespace engine

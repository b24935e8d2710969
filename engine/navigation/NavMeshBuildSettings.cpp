#include "engine/navigation/NavMeshBuildSettings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

template <class T>
void ClampField(T& value, T lo, T hi, const char* name) {
    if (!(value >= lo && value <= hi)) {  // also catches NaN
        T fixed = std::isnan(double(value)) ? lo : std::clamp(value, lo, hi);
        Log::Warning(fmt::format("Navigation settings: {} {} is out of range [{}, {}]; using {}", name,
                                 value, lo, hi, fixed));
        value = fixed;
    }
}

}  // namespace

NavMeshBuildSettings ValidatedNavMeshSettings(const NavMeshBuildSettings& settings) {
    NavMeshBuildSettings s = settings;
    ClampField(s.cellSize, 0.01f, 10.0f, "cellSize");
    ClampField(s.cellHeight, 0.01f, 10.0f, "cellHeight");
    ClampField(s.agentRadius, 0.0f, 50.0f, "agentRadius");
    ClampField(s.agentHeight, s.cellHeight * 3, 100.0f, "agentHeight");
    ClampField(s.agentMaxClimb, 0.0f, s.agentHeight, "agentMaxClimb");
    ClampField(s.agentMaxSlope, 0.0f, 89.9f, "agentMaxSlope");
    ClampField(s.maxEdgeLength, 0.0f, 1000.0f, "maxEdgeLength");
    ClampField(s.maxSimplificationError, 0.1f, 10.0f, "maxSimplificationError");
    // A tile and its border must fit the 8-bit layer grid of the tile cache.
    const int border = int(std::ceil(s.agentRadius / s.cellSize)) + 3;
    ClampField(s.tileSize, 8, std::max(8, 255 - 2 * border), "tileSize");
    ClampField(s.maxObstacles, 1, 4096, "maxObstacles");
    ClampField(s.maxAgents, 1, 4096, "maxAgents");
    ClampField(s.maxAgentRadius, std::max(0.01f, s.agentRadius), 50.0f, "maxAgentRadius");
    ClampField(s.maxTileRebuildsPerFrame, 1, 4096, "maxTileRebuildsPerFrame");
    ClampField(s.placementHalfExtents.x, 0.01f, 1000.0f, "placementHalfExtents.x");
    ClampField(s.placementHalfExtents.y, 0.01f, 1000.0f, "placementHalfExtents.y");
    ClampField(s.placementHalfExtents.z, 0.01f, 1000.0f, "placementHalfExtents.z");
    return s;
}

}  // namespace engine

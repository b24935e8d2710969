/*
 * Copies the settings and forces the numeric fields into their ranges, logging a warning for each
 * change. The fields are checked in a fixed order because some later limits are computed from
 * earlier, already corrected values. walkableLayerMask passes through unchanged.
 */
#include "engine/navigation/NavMeshBuildSettings.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Out of range values are clamped; NaN takes the default.
template <class T>
void ClampField(T& value, T lo, T hi, T fallback, const char* name) {
    // Negated so that NaN, for which both comparisons are false, also enters the branch.
    if (!(value >= lo && value <= hi)) {
        // The fallback is clamped too, since limits can depend on other fields: with a cellHeight
        // of 1 the lowest agentHeight is 3, so NaN gives 3, not the default 2.
        const T fixed = std::clamp(std::isnan(double(value)) ? fallback : value, lo, hi);
        Log::Warning(fmt::format("Navigation settings: {} {} is out of range [{}, {}]; using {}", name,
                                 value, lo, hi, fixed));
        value = fixed;
    }
}

}  // namespace

NavMeshBuildSettings ValidatedNavMeshSettings(const NavMeshBuildSettings& settings) {
    const NavMeshBuildSettings d;
    NavMeshBuildSettings s = settings;
    ClampField(s.cellSize, 0.05f, 10.0f, d.cellSize, "cellSize");
    ClampField(s.cellHeight, 0.02f, 10.0f, d.cellHeight, "cellHeight");
    ClampField(s.agentRadius, 0.0f, 50.0f, d.agentRadius, "agentRadius");
    ClampField(s.agentHeight, s.cellHeight * 3, 100.0f, d.agentHeight, "agentHeight");
    ClampField(s.agentMaxClimb, 0.0f, s.agentHeight, d.agentMaxClimb, "agentMaxClimb");
    ClampField(s.agentMaxSlope, 0.0f, 89.9f, d.agentMaxSlope, "agentMaxSlope");
    ClampField(s.maxEdgeLength, 0.0f, 1000.0f, d.maxEdgeLength, "maxEdgeLength");
    ClampField(s.maxSimplificationError, 0.1f, 10.0f, d.maxSimplificationError, "maxSimplificationError");
    // A tile and its border must fit the 8-bit layer grid of the tile cache.
    const int border = int(std::ceil(s.agentRadius / s.cellSize)) + 3;
    // With a border of 6 the cap is 255 - 12 = 243. A huge radius makes that negative; the max
    // keeps the upper limit at 8, as std::clamp needs lo <= hi.
    ClampField(s.tileSize, 8, std::max(8, 255 - 2 * border), d.tileSize, "tileSize");
    ClampField(s.maxObstacles, 1, 4096, d.maxObstacles, "maxObstacles");
    ClampField(s.maxAgents, 1, 4096, d.maxAgents, "maxAgents");
    ClampField(s.maxAgentRadius, std::max(0.01f, s.agentRadius), 50.0f, d.maxAgentRadius, "maxAgentRadius");
    ClampField(s.maxTileRebuildsPerFrame, 1, 4096, d.maxTileRebuildsPerFrame, "maxTileRebuildsPerFrame");
    ClampField(s.placementHalfExtents.x, 0.01f, 1000.0f, d.placementHalfExtents.x, "placementHalfExtents.x");
    ClampField(s.placementHalfExtents.y, 0.01f, 1000.0f, d.placementHalfExtents.y, "placementHalfExtents.y");
    ClampField(s.placementHalfExtents.z, 0.01f, 1000.0f, d.placementHalfExtents.z, "placementHalfExtents.z");
    return s;
}

}  // namespace engine

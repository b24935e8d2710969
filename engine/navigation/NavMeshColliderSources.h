// The bridge from physics to the navigation bake: the loaded scene's static solid colliders
// become bake sources. NavMeshSystem uses it as its default source collector.
#pragma once

#include <vector>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshBuildSource.h"

namespace engine {

class World;
struct ColliderGeometry;

class NavMeshColliderSources {
public:
    // Appends a source for every collider of an active object that is enabled, solid (not a
    // trigger), on a layer of `settings.walkableLayerMask`, and static: neither a character
    // controller nor under an enabled rigid body or controller (on its object or above it).
    // Works before the scene's components have woken up, as when a scene has just been built.
    static void Collect(World& world, const NavMeshBuildSettings& settings, std::vector<NavMeshBuildSource>& out);

    // A source of the collider volume: boxes as boxes, spheres and capsules as closed meshes.
    static NavMeshBuildSource FromGeometry(const ColliderGeometry& geometry);
};

}  // namespace engine

/*
 * Finds the current world and forwards each query to its NavMeshSystem, answering false when there
 * is no world. Results are reset first, so a reused hit or path never shows an older answer.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/World.h"
#include "engine/navigation/NavMeshSystem.h"

namespace engine {

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask) {
    hit = NavMeshHit{};
    World* world = World::Current();
    return world && world->GetSystem<NavMeshSystem>().SamplePosition(point, maxDistance, hit, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path, int areaMask) {
    path.Clear();
    World* world = World::Current();
    return world && world->GetSystem<NavMeshSystem>().CalculatePath(from, to, path, areaMask);
}

}  // namespace engine

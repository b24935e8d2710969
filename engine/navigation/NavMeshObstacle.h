// NavMeshObstacle: a shape that, while enabled and carving, cuts a hole into the navigation mesh
// so that agents plan around it (a locked door, a closed floor). The hole follows the object when
// it moves further than the move threshold. The world's NavMeshSystem applies changes each frame;
// the mesh around the hole is rebuilt within a frame or a few.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshData.h"

namespace engine {

class NavMeshSystem;

class NavMeshObstacle : public Behaviour {
public:
    enum class Shape { Box, Capsule };

    ~NavMeshObstacle() override;

    Shape shape = Shape::Box;
    Vector3 center{0.0f};      // local offset of the shape's centre
    Vector3 size{1.0f};        // Box: full extents in local space
    float radius = 0.5f;       // Capsule: local metres (carved as an upright cylinder)
    float height = 2.0f;       // Capsule: local metres
    bool carving = false;      // cut a hole while enabled; read every frame
    float carvingMoveThreshold = 0.1f;  // metres the shape moves or grows before its hole is recut

    // Whether a hole of this obstacle is in the mesh or queued for it.
    bool isCarving() const noexcept { return carveRef_ != 0; }
    // The hole this obstacle cuts at its object's current pose.
    NavMeshCarveShape WorldShape() const;

    void OnEnable() override;
    void OnDisable() override;

    // ---- engine internals (NavMeshSystem) --------------------------------------------------------
    // Adds, moves or removes the hole to match `carving` and the current pose.
    void SyncCarve(NavMeshData& data);
    // Forgets the hole after its mesh went away.
    void DropCarve() noexcept { carveRef_ = 0; }

private:
    void ReleaseCarve();
    void Detach();

    NavMeshSystem* system_ = nullptr;  // while registered (enabled); the system outlives objects
    uint32_t carveRef_ = 0;            // tile-cache obstacle, 0 when none
    NavMeshCarveShape carved_;         // the shape of the current hole
    bool poolWarned_ = false;
};

}  // namespace engine

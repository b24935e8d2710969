// GroundBlob: the round dark spot on the ground under a character or a creature, so a jump and
// a carry read in depth. Each frame one ray goes down from the owner's feet; the spot lies where
// it meets something solid that is not the owner itself, smaller the higher the owner is, and
// hides when nothing is below within reach.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {
class Transform;
}

namespace foundation {

class GroundBlob : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> blob;       // the flat spot (a disc of 1 m across when unscaled)
    float diameter = 1.0f;                     // metres, when standing on the ground
    float reach = 30.0f;                       // metres of the ray below the feet
    float fadeHeight = 6.0f;                   // metres above ground where the spot is smallest
    uint32_t layerMask = engine::Physics::kDefaultRaycastLayers;

    // Height of the feet over the ground last frame; negative when nothing was below.
    float heightAboveGround() const noexcept { return height_; }

    void LateUpdate() override;

private:
    float height_ = -1;
};

}  // namespace foundation

// GroundBlob: the round dark spot on the ground under a character or a creature, so a jump and
// a carry read in depth. A ray goes down from the owner's feet; the spot lies where it meets
// something solid that is not the owner itself, smaller the higher the owner is, and hides when
// nothing is below within reach.
//
// The ray is the costly part (a scene has dozens of figures), so it is cast only as often as the
// eye needs it: every frame for a moving figure near the main camera, every `farEvery` frames for
// one farther away (or with no camera at all), and every `stillEvery` frames for one that stands
// still. Between rays the spot follows the feet at the height of the ground last found, and shrinks
// with the feet's height above it. A move of more than half a metre since the last ray, feet below
// that ground, or the ground's collider moving, going or switching off casts the ray at once.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace foundation {

class GroundBlob : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> blob;       // the flat spot (a disc of 1 m across when unscaled)
    float diameter = 1.0f;                     // metres, when standing on the ground
    float reach = 30.0f;                       // metres of the ray below the feet
    float fadeHeight = 6.0f;                   // metres above ground where the spot is smallest
    uint32_t layerMask = engine::Physics::kDefaultRaycastLayers;
    float nearDistance = 30.0f;                // metres from the main camera: a ray every frame
    int farEvery = 4;                          // frames between rays of a moving figure farther away
    int stillEvery = 30;                       // frames between rays of a figure standing still

    // Height of the feet over the ground last frame; negative when nothing was below.
    float heightAboveGround() const noexcept { return height_; }

    void LateUpdate() override;

private:
    bool RayDue(const engine::Vector3& feet);
    void Cast(engine::Transform* spot, const engine::Vector3& feet);
    void Place(engine::Transform* spot, const engine::Vector3& at);

    float height_ = -1;
    bool cast_ = false;                  // a ray has been cast since the start
    engine::Vector3 rayFeet_{0, 0, 0};   // the feet at the last ray
    float groundY_ = 0;                  // height of the ground found by the last ray
    engine::Ref<engine::Collider> ground_;
    uint64_t groundVersion_ = 0;         // world version of the ground's transform at the last ray
    engine::Vector3 placedFeet_{0, 0, 0};  // the feet when the spot was last placed
};

}  // namespace foundation

// Turns a world-space label toward the main camera every frame: its forward axis at the camera, or
// with `normalFacing` its back to the camera, which is how flat text reads the right way round.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace foundation {

class LookAtCamera : public engine::Behaviour {
public:
    bool normalFacing = false;
    engine::Ref<engine::Camera> camera;  // the main camera, taken when it first becomes active

    void Start() override;
    void Update() override;
};

}  // namespace foundation

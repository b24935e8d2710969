// Flag: a course checkpoint's flag. Reached, it turns green (the mesh and its ground circle), its
// confetti plays, and its body turns toward `targetAngel` a little each frame until it stands
// within 0.01° of it.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine

namespace hub {

class Flag final : public engine::Behaviour {
public:
    static constexpr float TURN_RATE = 5;          // share of the way per second of frame time
    static constexpr float TURN_TOLERANCE = 0.01f;  // degrees

    float targetAngel = 0;  // the yaw reached flags turn to, degrees (the game's spelling)
    engine::Ref<engine::Transform> _body;
    engine::Ref<engine::Renderer> flag;
    engine::Ref<engine::Renderer> _circle;
    std::shared_ptr<engine::Material> _greenFlag;
    engine::Ref<engine::ParticleSystem> _confeti;
    bool complete = false;

    // Once: green materials, confetti, and the turn toward targetAngel.
    void Complete();
    bool turning() const { return turning_; }

private:
    engine::Routine Turn();
    bool turning_ = false;
};

}  // namespace hub

// GoolTrigger: a goal of the football pitch. The ball rolling in goes back to its spot and the
// goal's effects play.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace hub {

class GoolTrigger final : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> _goolParticles;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace hub

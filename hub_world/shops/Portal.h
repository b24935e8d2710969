// Portal: the glow of a hub portal. It plays while characters (tag "Player", real or bots) walk
// into the portal's trigger and stops when one walks out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace hub {

class Portal final : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _particleSystem;  // optional

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace hub

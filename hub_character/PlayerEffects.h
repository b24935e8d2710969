// PlayerEffects: the running dust of the hub's real player. It is checked only when the run button
// changes, not every frame: pressed while running on the ground it starts; let go, or pressed while
// not running or in the air, it stops.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace hub {

class PlayerState;

class PlayerEffects : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _runEffect;
    bool runEffectPlay = false;  // the dust plays

    void HolderRunEffect(bool state);

    void Awake() override;

private:
    engine::Ref<PlayerState> _playerState;
};

}  // namespace hub

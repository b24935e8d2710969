// InitScene: the boot scene's hand-over. Half a second of game time after the boot scene starts it
// loads build index 1, the first scene the player sees. Build index 1 is loaded once per run: when
// another start-up step (the ad service) has already asked for a scene load, nothing more is asked.
#pragma once

#include "engine/core/Component.h"

namespace foundation {

class InitScene final : public engine::Behaviour {
public:
    static constexpr double kDelaySeconds = 0.5;  // game time before the hand-over
    static constexpr int kFirstScene = 1;         // build index loaded after the boot scene

    void Start() override;

private:
    engine::Routine LoadFirstScene();
};

}  // namespace foundation

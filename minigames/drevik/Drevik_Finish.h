// Drevik_Finish: the trigger at the top of a tower. Every arrival of the real player pays
// `winAdd` tower wins, throws the player up off the top (a jump of force 10, from a ladder too)
// and reports the finish to analytics; bots walking in earn nothing and are not thrown.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace minigames {

class Drevik_Finish : public engine::Behaviour {
public:
    static constexpr float THROW_FORCE = 10;

    int winAdd = 1;
    std::string metrica = "Game_Plendor_End";

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace minigames

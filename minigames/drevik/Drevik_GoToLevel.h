// Drevik_GoToLevel: a button that leads to another tower. A player owning fewer than `needWin`
// tower wins hears the error sound (the wins are never spent); otherwise the tower's scene loads,
// unless it is the one already shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace minigames {

class Drevik_GoToLevel : public engine::Behaviour {
public:
    int needWin = 0;
    int sceneIndex = 0;
    engine::Ref<engine::Button> _button;  // on the same object when not set

    void Action();
    void Awake() override;
};

}  // namespace minigames

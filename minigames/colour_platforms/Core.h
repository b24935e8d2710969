// The small mini-game frame of the coloured-platforms scene: Core starts the scene's game (a Plays)
// when the scene starts and keeps whether it is finished and won.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

// Base of a mini game.
class Plays : public engine::Behaviour {
public:
    virtual void StartPlays() {}
};

class Core : public engine::Behaviour {
public:
    inline static engine::Ref<Core> manager;

    engine::Ref<Plays> currentPlays;
    bool isFinish = false;
    bool isWin = false;

    static void SetFinish(bool finish, bool win) {
        if (Core* core = manager.Get()) core->_SetFinish(finish, win);
    }
    void _SetFinish(bool finish, bool win) {
        isWin = win;
        isFinish = finish;
    }

    void Awake() override { manager = this; }
    void Start() override {
        if (Plays* plays = currentPlays.Get()) plays->StartPlays();
    }
};

}  // namespace minigames

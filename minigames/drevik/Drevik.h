// Drevik: the marker of a tower scene (its static `instance`).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class Drevik : public engine::Behaviour {
public:
    inline static engine::Ref<Drevik> instance;
    void Awake() override { instance = this; }
};

}  // namespace minigames

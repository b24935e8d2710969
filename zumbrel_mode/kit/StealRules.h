// The rules of a creature scene: whether it runs the timed steal competition, where money, saving,
// events and the tutorial follow the competition's rules. Every creature scene holds one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumbrel {

class StealRules : public engine::Behaviour {
public:
    // The scene's rules; empty before its object is created and after its scene is gone.
    inline static engine::Ref<StealRules> instance;

    // True only in the competition scene.
    bool isCompetition = false;

    // Whether the current scene runs the competition; false (with a warning once per scene) when
    // the scene holds no rules.
    static bool IsCompetition();

    void Awake() override { instance = this; }
};

}  // namespace zumbrel

// ScalePingPong: a decoration that breathes between two scales with the game's clock.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace minigames {

class ScalePingPong : public engine::Behaviour {
public:
    engine::Vector3 startScale{1, 1, 1};
    engine::Vector3 endScale{2, 2, 2};
    float speed = 1;

    void Update() override;
};

}  // namespace minigames

// SetOtuline: gives the text on its object an outline of a set width and colour when the object is
// created (the name is the game's own spelling).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace foundation {

class SetOtuline final : public engine::Behaviour {
public:
    float otulineWidth = 0.106f;                  // outline width, 0..1 of the glyph
    engine::Color color = engine::Color::Black();  // outline colour, used at 8 bits a channel

    void Awake() override;
};

}  // namespace foundation

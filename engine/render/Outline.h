// Outline: asks the desktop to draw a coloured rim around the object's renderers (a highlighted
// pickup, a seeker in hide-and-seek). Enabling and disabling it switches the rim.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Math.h"

namespace engine {

class Outline : public Behaviour {
public:
    Color color = Color::White();
    float width = 2.0f;  // pixels

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    LiveListSlot slot_;
};

}  // namespace engine

// Graphic: an element the desktop draws (an image or a text). Only graphics are hit by the
// pointer, and only those with `raycastTarget`.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class Graphic : public UiBehaviour {
public:
    UiRole uiRole() const noexcept override { return UiRole::Graphic; }
    Color color = Color::White();
    bool raycastTarget = true;

    // The size the element would like for itself in a layout (canvas units); 0 when it has none.
    virtual Vector2 PreferredSize() const { return {0, 0}; }

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

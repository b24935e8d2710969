// RectMask2D: clips the elements below it to its box, for drawing and for the pointer (a scroll
// view's viewport hides and ignores the rows scrolled out of it).
#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class RectMask2D : public UiBehaviour {
public:
    UiRole uiRole() const noexcept override { return UiRole::Mask; }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

// ContentSizeFitter: sizes the element to its content (the minimum or preferred size of its
// layout group or graphic) along the chosen axes, keeping its anchors. A scroll view's content
// grows with its rows this way.
#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class ContentSizeFitter : public UiBehaviour {
public:
    UiRole uiRole() const noexcept override { return UiRole::SizeFitter; }
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Applies the fit (the interface system calls it, children before parents).
    void Fit();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

// CanvasScaler: how a screen-overlay canvas maps canvas units to pixels. With
// ScaleWithScreenSize the interface is laid out for `referenceResolution` and scaled to the
// window, matching its width (matchWidthOrHeight 0), its height (1) or a blend on a log scale.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class CanvasScaler : public UiBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;                  // ConstantPixelSize: pixels per canvas unit
    Vector2 referenceResolution{800, 600};     // ScaleWithScreenSize: canvas units of the design
    float matchWidthOrHeight = 0.0f;           // 0 width .. 1 height

    // Pixels per canvas unit for a screen of `screenPixels`.
    float ScaleFor(const Vector2& screenPixels) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine {

float CanvasScaler::ScaleFor(const Vector2& screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    // Blend in log space so that halving one side and doubling the other cancel out.
    float logWidth = std::log2(screen.x / referenceResolution.x);
    float logHeight = std::log2(screen.y / referenceResolution.y);
    float m = math::Clamp01(matchWidthOrHeight);
    return std::exp2(logWidth + (logHeight - logWidth) * m);
}

void CanvasScaler::OnEnable() { ui().SetLayoutDirty(); }
void CanvasScaler::OnDisable() { ui().SetLayoutDirty(); }

}  // namespace engine

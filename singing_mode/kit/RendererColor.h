// The colour a renderer shows (its property block's main colour over its material's), read and
// written the same way by the creatures' variant looks, the dragged copy's green and red, and the
// action zones' tint.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Renderer;
}

namespace singing {

engine::Color GetRendererColor(const engine::Renderer& renderer);
void SetRendererColor(engine::Renderer& renderer, const engine::Color& color);

}  // namespace singing

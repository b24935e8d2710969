/*
 * Looks its sprite up by name in the interface's registry and derives size and box from the
 * record. The lookup is repeated on each call, so a changed name takes effect at once.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiSystem.h"

namespace engine {

const Sprite* SpriteRenderer::FindSprite() const {
    return sprite.empty() ? nullptr : world().GetSystem<UiSystem>().sprites().Find(sprite);
}

Vector2 SpriteRenderer::size() const {
    const Sprite* s = FindSprite();
    if (!s) return {0, 0};
    // The floor keeps a zero or negative value from dividing by zero or turning the size negative.
    float ppu = std::max(1e-3f, s->pixelsPerUnit);
    return Vector2{float(s->width), float(s->height)} / ppu;
}

Bounds SpriteRenderer::localBounds() const {
    const Sprite* s = FindSprite();
    if (!s) return {};
    Vector2 sz = size();
    Vector2 pivot = s->pivot;
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    // The pivot stays at the object's origin. For a 2 by 1 m sprite with pivot (0, 0) the centre
    // is (1, 0.5); flipX makes it (-1, 0.5).
    Vector2 centre = (Vector2{0.5f, 0.5f} - pivot) * sz;
    return {{centre.x, centre.y, 0}, {sz.x * 0.5f, sz.y * 0.5f, 0}};
}

void SpriteRenderer::Enlist(RenderSystem& system, bool add) { system.List(this, add); }

}  // namespace engine

// SpriteRenderer: a sprite from the sprite registry drawn in the object's x-y plane, its size the
// sprite's pixels over its pixels per unit (metres), placed by the sprite's pivot.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

struct Sprite;

class SpriteRenderer : public Renderer {
public:
    std::string sprite;  // registry name; empty or unknown draws nothing
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // The sprite's record, or nullptr.
    const Sprite* FindSprite() const;
    // Size in metres (0 without a sprite).
    Vector2 size() const;
    Bounds localBounds() const override;

protected:
    void Enlist(RenderSystem& system, bool add) override;
};

}  // namespace engine

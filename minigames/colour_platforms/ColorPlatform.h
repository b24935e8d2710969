// ColorPlatform: one tile of the coloured grid. It carries its palette entry and tints its mesh.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
}

namespace minigames {

struct ColorData;

class ColorPlatform : public engine::Behaviour {
public:
    const ColorData* colorData = nullptr;  // the tile's entry of the palette
    engine::Ref<engine::BoxCollider> boxCollider;

    void SetData(const ColorData& data);
    // A random point of the tile's box (its local centre and size, unscaled), from the tile's position.
    engine::Vector3 GetRandomPointInBox() const;
};

}  // namespace minigames

// ProcessingPlatforms: answers which tile of a colour lies nearest to a point.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace minigames {

class ColorPlatform;
struct ColorData;

class ProcessingPlatforms : public engine::Behaviour {
public:
    inline static engine::Ref<ProcessingPlatforms> manager;

    // The tile of `colour` (that very palette entry, shown or not) nearest to `position` among the
    // game's tiles; the first in creation order wins ties; none when no tile has it.
    static ColorPlatform* FindNearestPlatform(engine::Vector3 position, const ColorData* colour);
    static ColorPlatform* Nearest(const std::vector<engine::Ref<ColorPlatform>>& tiles, engine::Vector3 position,
                                  const ColorData* colour);

    void Awake() override { manager = this; }
};

}  // namespace minigames

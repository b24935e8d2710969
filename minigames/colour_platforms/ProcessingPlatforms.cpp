/*
 * Scans the tiles linearly for the closest one of a colour. FindNearestPlatform supplies the
 * running game's tiles and returns null when there is no game.
 */
#include "minigames/colour_platforms/ProcessingPlatforms.h"

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "minigames/colour_platforms/ColorPlatform.h"
#include "minigames/colour_platforms/ColoredPlatformsPlays.h"

namespace minigames {

ColorPlatform* ProcessingPlatforms::Nearest(const std::vector<engine::Ref<ColorPlatform>>& tiles,
                                            engine::Vector3 position, const ColorData* colour) {
    ColorPlatform* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : tiles) {
        ColorPlatform* tile = ref.Get();
        // A null colour matches nothing, even tiles that have no entry yet.
        if (!tile || !colour || tile->colorData != colour) continue;
        const float d = glm::distance(tile->transform()->GetPosition(), position);
        // The first match is taken whatever its distance; the strict comparison then keeps the
        // earlier tile on ties. Distances 4, 2, 2 yield the second.
        if (!best || d < bestDistance) {
            best = tile;
            bestDistance = d;
        }
    }
    return best;
}

ColorPlatform* ProcessingPlatforms::FindNearestPlatform(engine::Vector3 position, const ColorData* colour) {
    ColoredPlatformsPlays* game = ColoredPlatformsPlays::instance.Get();
    return game ? Nearest(game->platforms, position, colour) : nullptr;
}

}  // namespace minigames

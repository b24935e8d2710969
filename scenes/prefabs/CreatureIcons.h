// Creature icons: the picture under a creature's icon name (index, gift and rebirth cards, the
// unlock track's progress) painted from its figure seen from the front, once per run.
#pragma once

#include <string>

#include "engine/core/World.h"

namespace scenes::prefabs {

// Paints the sprite `iconName` from the model `figure` builds; nothing when the name is empty or
// already painted in this run.
void PaintCreatureIcon(engine::World& world, const std::string& iconName, const engine::Prefab& figure);

}  // namespace scenes::prefabs

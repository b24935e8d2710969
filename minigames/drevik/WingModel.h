// WingModel: the look of a pair of wings worn on the back: two thin feathers of one colour spread
// `span` metres wide.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace minigames {

engine::Prefab WingModel(engine::Color color, float span);

}  // namespace minigames

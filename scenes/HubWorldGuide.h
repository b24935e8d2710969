// The hub's guide arrow: a yellow arrow 3.5 m over the real player that turns toward the place a
// quest or a vehicle pickup names.
#pragma once

#include "engine/core/World.h"

namespace engine {
class Transform;
}
namespace hub {
class Arrow;
}

namespace scenes {

hub::Arrow* BuildHubArrow(engine::World& world, engine::Transform* player);

}  // namespace scenes

// The world coin of the hub-era scenes: a gold disc standing on its edge over a walk-in trigger,
// with its Coin pickup and the PhysObject a throw lands (mobs' drops, the hub's coin shooter).
// The caller sets the amount and the mode flags.
#pragma once

#include <string>

namespace engine {
class World;
}
namespace foundation {
class Coin;
}

namespace scenes::prefabs {

foundation::Coin* BuildWorldCoin(engine::World& world, std::string name);

}  // namespace scenes::prefabs

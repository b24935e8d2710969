// What every hub-era character shows of its health: a world-space bar over its head (hidden until
// it is hurt or burns), the fire icon beside the bar, the flames on its body while it burns and
// its hurt sounds. The character's Health is wired to them. The damage numbers over hurt mobs.
#pragma once

namespace engine {
class DamageNumberSpawner;
class World;
}  // namespace engine

namespace hub {
class Health;
}

namespace scenes::prefabs {

// Builds the bar `height` metres over the character of `health` and hands it the parts.
void AddHealthBar(hub::Health* health, float height);

// The floating damage numbers of a scene (the killer round's popup over hurt mobs): each rises
// over the hurt character's head and fades within a second.
engine::DamageNumberSpawner* BuildDamagePopup(engine::World& world);

}  // namespace scenes::prefabs

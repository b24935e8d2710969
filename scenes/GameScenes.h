// The game's scene registry: one builder per build index.
#pragma once

namespace engine {
class World;
}

namespace scenes {

// Registers every build index (0 to 22) with its name and builder.
void RegisterGameScenes(engine::World& world);

// Name of a build index ("Hub", "Zumbrel", ...), or "" when out of range.
const char* SceneName(int buildIndex);

}  // namespace scenes

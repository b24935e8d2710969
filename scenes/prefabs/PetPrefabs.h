// Pets in a creature scene: the real player's ten pet points (behind him, in two rows) and the
// scene's pet keeper, whose followers are the pets' creature figures.
#pragma once

#include <filesystem>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace zumbrel {
class Player_Zumbrel;
}

namespace minigames {
class PetsInventory;
}

namespace scenes::prefabs {

inline constexpr int kPetPointCount = 10;

// Adds the pet points to `player` and the keeper (catalogue loaded) to `holder`. `withPage` false:
// a scene without the inventory page (its header is not drawn).
minigames::PetsInventory* AddPetKeeper(engine::World& world, engine::GameObject* holder, zumbrel::Player_Zumbrel& player,
                                       const std::filesystem::path& dataDirectory, bool withPage);

}  // namespace scenes::prefabs

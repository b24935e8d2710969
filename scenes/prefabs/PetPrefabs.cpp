/*
 * Places a grid of pet points behind the player and sets up the inventory that keeps the pets,
 * with a function that builds a follower for each pet it is asked for.
 */
#include "scenes/prefabs/PetPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/participant/PetPoints.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "minigames/pets/PetsInventory.h"
#include "scenes/prefabs/DrevikPrefabs.h"

namespace scenes::prefabs {

minigames::PetsInventory* AddPetKeeper(engine::World& world, engine::GameObject* holder, zumbrel::Player_Zumbrel& player,
                                       const std::filesystem::path& dataDirectory, bool withPage) {
    world.BeginBuild();
    for (int i = 0; i < kPetPointCount; ++i) {
        engine::GameObject* point = world.CreateGameObject("PetPoint", player.transform());
        // Five points to a row: ids 0 to 4 run from x -2 to 2 at z -1.6, and id 7 lands at x 0, z
        // -2.8.
        point->transform()->SetLocalPosition({float(i % 5) - 2, 0.2f, -1.6f - 1.2f * float(i / 5)});
        auto* petPoint = point->AddComponent<minigames::PetPoints>();
        petPoint->id = i;
        player.petsPoints.emplace_back(petPoint);
    }
    auto* inventory = holder->AddComponent<minigames::PetsInventory>();
    inventory->dataDirectory = dataDirectory;
    inventory->hasPage = withPage;
    inventory->makeFollower = [](const minigames::Pet& pet) { return MakePetFollowerPrefab(pet); };
    // Loaded last, after the data directory is set.
    inventory->LoadCatalogue();
    world.EndBuild();
    return inventory;
}

}  // namespace scenes::prefabs

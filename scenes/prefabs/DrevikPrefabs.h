// The tower scenes' own pieces: the wallet's counters, the height bar, the presents, the wing
// shop, the pet inventory and the case-opening page, the pet followers, the bystanders and the
// world's pet cases. Interface sizes are canvas units of the two designs in use: the heads-up
// display (1280 x 720, the creature HUD) and the pages (1920 x 1080, the scene kit's).
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "foundation/wallets/Pet.h"
#include "minigames/drevik/PetCollection.h"
#include "minigames/drevik/Wing.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Transform;
}  // namespace engine

namespace foundation {
class Page;
class TextCatalog;
}  // namespace foundation

namespace minigames {
class PetCaseManager;
class PetsInventory;
class PresentsManager_Drevik;
class ValueSystem_Drevik;
class WingsShop;
}  // namespace minigames

namespace scenes::prefabs {

// The follower of a pet: its creature figure, coloured by rarity, on a PetInWorld root.
engine::Prefab MakePetFollowerPrefab(const minigames::Pet& pet);

struct DrevikHud {
    minigames::ValueSystem_Drevik* wallet = nullptr;
    engine::Button* moreMoney = nullptr;     // "+1500"
    engine::Slider* heightBar = nullptr;
    engine::Button* wingsButton = nullptr;   // opens the page "WingsShop"
    engine::Button* petsButton = nullptr;    // opens the page "PetsInventory"
    std::vector<engine::Button*> presents;   // three present buttons
    std::vector<engine::Button*> levels;     // this tower, the tall tower
};

// The tower's HUD on `hud` (the creature HUD canvas, 1280 x 720): counters top left with the
// "+1500" button, the height bar top centre, the presents on the left, the shop, pets and level
// buttons on the right. `levels` pairs each level button's build index with the wins it needs.
DrevikHud BuildDrevikHud(engine::World& world, engine::Transform* hud, const foundation::TextCatalog& texts,
                         const std::vector<std::pair<int, int>>& levels);

// The presents' keeper over the HUD's three buttons (the first unlocked).
minigames::PresentsManager_Drevik* BuildDrevikPresents(engine::World& world, const DrevikHud& hud,
                                                       const std::vector<minigames::PetCollectionPtr>& cases);

// The wing shop page ("WingsShop") under `pages`, opened by the HUD's wings button.
minigames::WingsShop* BuildWingsShopPage(engine::World& world, engine::Transform* pages, const DrevikHud& hud,
                                         const foundation::TextCatalog& texts, std::vector<minigames::WingPtr> wings);

// The pet inventory page ("PetsInventory") with its delete confirmation, opened by the HUD's pets
// button; `inventory` gets its list, detail panel and header.
void BuildPetsInventoryPage(engine::World& world, engine::Transform* pages, const DrevikHud& hud,
                            const foundation::TextCatalog& texts, minigames::PetsInventory* inventory);

// The page "OpenCase": the egg with its tap button, the 0..100 slider and the reveal.
minigames::PetCaseManager* BuildOpenCasePage(engine::World& world, engine::Transform* pages,
                                             const foundation::TextCatalog& texts);

// A paid case in the world: a chest on a plinth whose trigger the real player walks into.
engine::GameObject* BuildWorldPetCase(engine::World& world, engine::Vector3 position,
                                      const minigames::PetCollectionPtr& collection, engine::Color color);

// A bystander walking the navigation mesh.
engine::GameObject* BuildBystander(engine::World& world, engine::Vector3 position, int lookIndex);

}  // namespace scenes::prefabs

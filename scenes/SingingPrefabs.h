// Prefabs of the singing mode's scene: an egg and a singing creature of a template, the player
// with the hammer in hand, and the interface blocks (bar slots, floating texts, action buttons).
// The scene builder places them; tests build the same pieces.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "singing_mode/items/ItemTemplates.h"

namespace engine {
class CharacterController;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace singing {
class BuyDisplay;
class Hammer;
class InventorySlot;
class MovementHandler;
class TextDisplay;
}  // namespace singing

namespace scenes {

// The prefab of every egg template: a shell of the template's colour on the "Egg" layer, the Egg
// with the template's record and the creature spawner it hatches through.
singing::ItemPrefab MakeSingingEggPrefab();
// The prefab of every creature template: its figure (from its description, or one picked from
// its name) on the "Zumbrel" layer, the creature, its pick-up zone and the trigger that hears the
// player and the hammer. Size 1 is a small figure: the creature's size (2 to 8) scales it.
singing::ItemPrefab MakeSingingCreaturePrefab();

// Gives every template of the lists the prefab of its kind.
void GivePrefabs(const std::vector<std::shared_ptr<singing::EggTemplate>>& eggs,
                 const std::vector<std::shared_ptr<singing::CreatureTemplate>>& creatures);

struct SingingPlayerRig {
    engine::GameObject* root = nullptr;   // tagged and layered "Player"
    engine::CharacterController* capsule = nullptr;
    singing::MovementHandler* movement = nullptr;
    singing::Hammer* hammer = nullptr;    // in the bar from the start
};

// The player at `position` facing +z: capsule, movement, figure, the hammer and its volume.
SingingPlayerRig BuildSingingPlayer(engine::World& world, const engine::Vector3& position);

// Interface blocks on a 1280 x 720 screen canvas.
singing::InventorySlot* MakeInventorySlot(engine::World& world, engine::Transform* panel);
singing::BuyDisplay* MakeActionButton(engine::World& world, engine::Transform* canvas);
singing::TextDisplay* MakeFloatingText(engine::World& world, engine::Transform* parent);

}  // namespace scenes

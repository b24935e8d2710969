// Prefabs of the hand-held items: the model each kind shows in the hand (a bat, a coil), the
// hotbar's slot button, and the hotbar itself with the real player's Inventory wired to it.
#pragma once

#include "engine/core/World.h"
#include "zumbrel_mode/items/Item.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace zumbrel {
class Inventory;
class Player_Zumbrel;
}  // namespace zumbrel

namespace scenes::prefabs {

// The hand template of `item`: its model in the item's colour and the ItemWorld of its kind.
engine::Prefab MakeItemPrefab(const zumbrel::Item& item);

// A bat model (no item behaviour) under `parent`: what a bot swings.
engine::GameObject* BuildBatModel(engine::World& world, engine::Transform* parent);

// One hotbar button (carries zumbrel::Slot): background, icon and key number.
engine::Prefab MakeItemSlotPrefab();

// The hotbar (a row along the bottom of `canvas`) and the Inventory on the real player, which
// loads the items of data/items when it starts.
zumbrel::Inventory* BuildItemHotbar(engine::World& world, engine::Transform* canvas, zumbrel::Player_Zumbrel* player);

}  // namespace scenes::prefabs

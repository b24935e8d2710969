// The hub's stickers: four spots on small walls (spot 0 on the north-west lane at (-34, 0, 34)),
// each with a prompt that opens the page "Stickers": an entry per sticker of
// data/hub/stickers.json (pictures painted in code), owned and free ones first.
#pragma once

#include "scenes/prefabs/SceneKitPrefabs.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine
namespace hub {
class StickerManager;
}

namespace scenes {

hub::StickerManager* BuildHubStickers(engine::World& world, const HubSceneKit& kit, engine::GameObject* player,
                                      engine::Collider* playerCollider);

}  // namespace scenes

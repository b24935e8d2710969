// StickerManager: the hub's sticker list and spray. A spot's prompt opens the page "Stickers" with
// every sticker, owned and free ones first, then by id (the list shown is a sorted copy: stickers
// are always found by id). An owned sticker sprays onto the current spot and is kept there; one
// that is not owned is bought with its price first.
#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hub_world/stickers/Sticker.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace hub {

class Player;
class StickerPoint;
class StickerView;

class StickerManager final : public engine::Behaviour {
public:
    static constexpr const char* kPageName = "Stickers";

    // The scene's instance, set when its object is created.
    inline static engine::Ref<StickerManager> instance;

    std::vector<Sticker> allSticker;  // by id
    std::function<StickerView*(engine::World&, engine::Transform* parent)> _stickerPrefab;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr _sprayClip;
    engine::Ref<Player> player;
    engine::Ref<engine::GameObject> _sparyCannonObj;
    engine::Ref<StickerPoint> currentStickerPoint;

    // The sticker of `id`, or null.
    const Sticker* Find(int id) const;
    // Owned: bought, or free.
    static bool Owned(const Sticker& sticker);
    // The list in the order the page shows it.
    std::vector<const Sticker*> ShownOrder() const;
    void Initialization();
    static void SetSticker(const Sticker& sticker);
    void _SetSticker(const Sticker& sticker);

    void Awake() override { instance = this; }
    void Start() override { Initialization(); }
};

}  // namespace hub

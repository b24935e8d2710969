// MissingItemViewer: a strip of small icons elsewhere on the screen, one for every card the
// missed-egg shop shows, so the player sees free eggs waiting while the shop's panel is closed.
// Icons are pooled and never destroyed.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "singing_mode/shops/MissingItemShop.h"

namespace engine {
class Image;
class Transform;
class World;
}  // namespace engine

namespace singing {

class Egg;

// One icon of the strip.
class ItemViewerData final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Image;
    engine::Ref<engine::Image> BackgroundImage;
};

class MissingItemViewer final : public engine::Behaviour {
public:
    std::function<ItemViewerData*(engine::World&, engine::Transform* parent)> _prefab;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<MissingItemShop> _shop;

    ItemViewerData* AddViewerToItem(const Egg& item);
    void RemoveItemFromViewer(ItemViewerData& icon);
    const std::vector<engine::Ref<ItemViewerData>>& activeIcons() const noexcept { return _activeIcons; }

    void Start() override;

private:
    std::vector<engine::Ref<ItemViewerData>> _activeIcons;
    std::deque<engine::Ref<ItemViewerData>> _pool;
};

}  // namespace singing

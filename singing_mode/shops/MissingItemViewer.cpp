/*
 * Keeps the strip's icons in two lists, _activeIcons for those on screen and _pool for hidden
 * ones. AddViewerToItem takes an icon from the pool or makes one, dresses it like the egg and
 * returns it; the shop stores it on the card and hands it to RemoveItemFromViewer when the card
 * goes.
 */
#include "singing_mode/shops/MissingItemViewer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/ItemTemplates.h"

namespace singing {

void MissingItemViewer::Start() {
    if (!_shop) engine::Log::Error("MissingItemShop not selected in inspector", this);
}

ItemViewerData* MissingItemViewer::AddViewerToItem(const Egg& item) {
    ItemViewerData* icon = nullptr;
    // Refs to icons that no longer exist are thrown away here instead of being reused.
    while (!icon && !_pool.empty()) {
        icon = _pool.front().Get();
        _pool.pop_front();
    }
    if (!icon) {
        engine::Transform* parent = _parent.Get() ? _parent.Get() : transform();
        icon = _prefab ? _prefab(world(), parent) : nullptr;
        if (!icon) icon = world().CreateGameObject("Icon", parent)->AddComponent<ItemViewerData>();
    }
    if (engine::Image* image = icon->Image.Get()) {
        image->sprite = item.GetIcon();
        if (auto* egg = dynamic_cast<const EggTemplate*>(item.itemTemplate.get())) image->color = egg->shellColor;
    }
    if (engine::Image* back = icon->BackgroundImage.Get()) {
        back->gameObject()->SetActive(item.Data.Variant != Variant::Default);
        back->color = ItemSings::GetColorWithVariant(item.Data.Variant);
    }
    icon->gameObject()->SetActive(true);
    // A reused icon would otherwise keep its old place among its siblings; moving it last keeps
    // the strip in order of arrival.
    icon->transform()->SetAsLastSibling();
    _activeIcons.emplace_back(icon);
    return icon;
}

// Call it once for each icon handed out: a second call would pool the icon twice, and two eggs
// could then share it.
void MissingItemViewer::RemoveItemFromViewer(ItemViewerData& icon) {
    icon.gameObject()->SetActive(false);
    _pool.emplace_back(&icon);
    std::erase_if(_activeIcons, [&](const engine::Ref<ItemViewerData>& i) { return i.Get() == &icon; });
}

}  // namespace singing

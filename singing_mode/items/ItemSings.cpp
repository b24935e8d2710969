/*
 * Fills an item from its shared template and builds further objects from that same template.
 * MakeCopy takes the looks from the prefab and the changing state from CopyStateTo, which
 * ZumbrelSings extends by calling this base version first.
 */
#include "singing_mode/items/ItemSings.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace singing {

void ItemSings::ApplyTemplate(std::shared_ptr<const ItemTemplate> source) {
    itemTemplate = std::move(source);
    // A null source still clears itemTemplate but leaves name, price, offset and icon as they
    // were.
    if (!itemTemplate) return;
    _itemName = itemTemplate->itemName;
    _price = itemTemplate->price;
    _displayOffset = itemTemplate->displayOffset;
    _icon = itemTemplate->icon;
}

engine::Vector3 ItemSings::GetPosition() const { return transform()->GetPosition(); }

engine::Color ItemSings::GetColorWithVariant(Variant variant) {
    switch (variant) {
        case Variant::Golden: return {1, 0.85f, 0, 1};
        case Variant::Diamond: return {0, 1, 1, 1};
        default: return {1, 1, 1, 1};
    }
}

ItemSings* ItemSings::MakeCopy(const engine::Vector3& position) const {
    if (!itemTemplate || !itemTemplate->prefab) return nullptr;
    std::shared_ptr<const ItemTemplate> source = itemTemplate;
    engine::World& w = world();
    // The copy's own callbacks wait for the end of its build, so it starts with the copied state.
    w.BeginBuild();
    engine::GameObject* go = source->prefab(w, source);
    ItemSings* copy = go ? go->GetComponent<ItemSings>() : nullptr;
    if (go) go->transform()->SetPositionAndRotation(position, engine::Quaternion{1, 0, 0, 0});
    if (copy) CopyStateTo(*copy);
    // Reached even when the prefab gave nothing, so each BeginBuild is matched by one EndBuild.
    w.EndBuild();
    return copy;
}

void ItemSings::CopyStateTo(ItemSings& copy) const {
    copy._canBuy = _canBuy;
    copy.NowEnemy = NowEnemy;
}

}  // namespace singing

// The cards of the rebirth panel: a required creature (lit when it stands on the base), a
// hand-held item given, and the other rewards (starting coins, longer base locks, the second
// floor). A card given no data removes itself.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "zumbrel_mode/creatures/Zumbrel.h"
#include "zumbrel_mode/items/Item.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace zumbrel {

class RequirementView final : public engine::Behaviour {
public:
    ZumbrelPtr zumbrel;
    engine::Ref<engine::Text> _zumbrelName;
    engine::Ref<engine::Image> _zumbrelIcon;

    // The creature's name and picture, white when `isUnlock`, black otherwise.
    void SetData(ZumbrelPtr required, bool isUnlock);
};

class UnlockItemView final : public engine::Behaviour {
public:
    ItemPtr item;
    engine::Ref<engine::Text> _itemName;
    engine::Ref<engine::Image> _itemIcon;

    // The item's localised name and icon; no item removes the card.
    void SetData(ItemPtr given);
};

class OtherView final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> amountView;
    bool thisMoney = false;  // "$" and the short number; otherwise "+", the number and the per-second unit

    void SetData(int32_t amount);
};

}  // namespace zumbrel

// Shop_Zumbrel: the item shop's page: one card per product, built when the shop starts (every card
// of a previous build is removed first).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "zumbrel_mode/items/Item.h"

namespace engine {
class Transform;
}

namespace zumbrel {

class ItemProduct;

class Shop_Zumbrel final : public engine::Behaviour {
public:
    std::vector<ItemPtr> products;            // in display order
    engine::Prefab _itemProduct;              // builds one card (its root carries an ItemProduct)
    engine::Ref<engine::Transform> _container;

    void InitializationProducts();
    // The cards of the last build, in product order.
    const std::vector<engine::Ref<ItemProduct>>& cards() const { return cards_; }

    void Start() override { InitializationProducts(); }

private:
    std::vector<engine::Ref<ItemProduct>> cards_;
};

}  // namespace zumbrel

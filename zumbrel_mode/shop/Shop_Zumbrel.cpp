/*
 * Rebuilds the shop page: it empties the container, then makes one card per set product and hands
 * it the item through SetData.
 */
#include "zumbrel_mode/shop/Shop_Zumbrel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "zumbrel_mode/shop/ItemProduct.h"

namespace zumbrel {

void Shop_Zumbrel::InitializationProducts() {
    cards_.clear();
    engine::Transform* container = _container.Get();
    if (!container || !_itemProduct) {
        engine::Log::Error("[Shop] The shop has no card template or container", this);
        return;
    }
    // Everything under the container goes, not only cards made here, so nothing lasting should be
    // parented to it.
    for (engine::Transform* child : container->children()) world().Destroy(child->gameObject());
    for (const ItemPtr& item : products) {
        // Skipped products leave no gap: A, unset, B gives two cards, with B at index 1 of cards_.
        if (!item) {
            engine::Log::Error("[Shop] A product of the shop is not set", this);
            continue;
        }
        engine::GameObject* card = world().Instantiate(_itemProduct, container);
        auto* product = card ? card->GetComponent<ItemProduct>() : nullptr;
        if (!product) {
            engine::Log::Error("[Shop] The card template has no ItemProduct", this);
            continue;
        }
        product->SetData(item);
        cards_.emplace_back(product);
    }
}

}  // namespace zumbrel

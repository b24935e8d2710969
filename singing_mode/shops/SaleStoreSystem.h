// SaleStoreSystem: the booth that buys the player's creatures back. Walking into its area opens a
// panel listing every creature in the inventory bar with its picture, size, name and price and the
// total; a row's button sells that creature, another button sells them all. A sale takes the
// creature's slot and saved record away and pays its price into the wallet. The list is built when
// the panel opens; rows are pooled.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace singing {

class InventorySlot;

// One row of the store.
class SaleItemData final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Image> BackgroundImage;
    engine::Ref<engine::Text> ItemSizeText;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Button> SellButton;
    engine::Ref<InventorySlot> Slot;
    std::string SlotKey;
};

class SaleStoreSystem final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _storePanel;
    engine::Ref<engine::Transform> _itemParent;
    std::function<SaleItemData*(engine::World&, engine::Transform* parent)> _itemPrefab;
    engine::Ref<engine::Text> _allPriceText;
    engine::Ref<engine::Button> _sellAllButton;
    int _allPrice = 0;

    void OpenSaleStore();
    void CloseSaleStore();
    void SellItem(SaleItemData& row);
    void SellAllItems();
    std::vector<SaleItemData*> ShownRows() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowTotal();
    std::vector<engine::Ref<SaleItemData>> rows_;
    std::deque<engine::Ref<SaleItemData>> _itemPool;
    engine::EventConnection enter_ = 0, exit_ = 0;
};

}  // namespace singing

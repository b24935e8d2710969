/*
 * Builds the sale list afresh from the inventory bar at each opening and settles sales row by row.
 * OpenSaleStore collects the slots that hold creatures, adds up their prices, returns the old rows
 * to the pool and fills one row per slot. SellItem works from the slot and key stored in a row,
 * and SellAllItems simply runs it over every shown row. _allPrice is the running total behind the
 * total text: set at opening and lowered by each sale. Rows made once stay in rows_ for good,
 * while _itemPool holds those free for reuse.
 */
#include "singing_mode/shops/SaleStoreSystem.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/wallets/ValueType.h"
#include "singing_mode/inventory/InventorySlot.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/kit/ValueSystem_SingsZumbrel.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"
#include "singing_mode/shops/StoreTriggerEvent.h"

namespace singing {

void SaleStoreSystem::Awake() {
    if (!_storePanel && transform()->childCount() > 0) _storePanel = transform()->GetChild(0)->gameObject();
}

void SaleStoreSystem::OnEnable() {
    // StoreTriggerEvent raises static events, so each enabled store reacts to them; the ids let
    // OnDisable drop these handlers, which capture this.
    enter_ = StoreTriggerEvent::OnEnter.Subscribe([this] { OpenSaleStore(); });
    exit_ = StoreTriggerEvent::OnExit.Subscribe([this] { CloseSaleStore(); });
}

void SaleStoreSystem::OnDisable() {
    StoreTriggerEvent::OnEnter.Unsubscribe(enter_);
    StoreTriggerEvent::OnExit.Unsubscribe(exit_);
}

void SaleStoreSystem::ShowTotal() {
    if (engine::Text* total = _allPriceText.Get()) total->SetText(std::to_string(_allPrice));
}

// A row counts as shown by its own active flag, which closing the panel leaves alone. That lets
// the next opening find the rows of the last one and recycle them.
std::vector<SaleItemData*> SaleStoreSystem::ShownRows() const {
    std::vector<SaleItemData*> out;
    for (const auto& r : rows_)
        if (SaleItemData* row = r.Get(); row && row->gameObject()->activeSelf()) out.push_back(row);
    return out;
}

void SaleStoreSystem::OpenSaleStore() {
    engine::GameObject* panel = _storePanel.Get();
    InventorySystem* bar = InventorySystem::Instance.Get();
    // Without a panel nothing is rebuilt, so rows, total and listeners stay as they were.
    if (!panel) return;
    panel->SetActive(true);
    _allPrice = 0;
    std::vector<InventorySlot*> creatures;
    if (bar)
        for (InventorySlot* slot : bar->GetSlots())
            if (auto* z = dynamic_cast<ZumbrelSings*>(slot->GetItem())) {
                // The cast yields null for an empty slot as well as for an item that is no
                // creature, so neither is listed or priced. Creatures at 30 and 50 give a total of
                // 80.
                creatures.push_back(slot);
                _allPrice += z->GetPrice();
            }
    ShowTotal();
    engine::Log::Info(fmt::format("Sale store opened: {} creatures for {}", creatures.size(), _allPrice), this);
    // Old rows must go back before the new ones are filled, or they would stay on screen beside
    // them. Rows already sold are inactive and in the pool, so ShownRows leaves them out and none
    // is pooled twice.
    for (SaleItemData* row : ShownRows()) {
        row->gameObject()->SetActive(false);
        _itemPool.emplace_back(row);
    }
    if (engine::Button* all = _sellAllButton.Get()) {
        all->onClick.RemoveAllListeners();
        all->onClick.AddListener([this] { SellAllItems(); });
    }
    engine::Transform* parent = _itemParent.Get() ? _itemParent.Get() : transform();
    for (InventorySlot* slot : creatures) {
        SaleItemData* row = nullptr;
        while (!row && !_itemPool.empty()) {
            row = _itemPool.front().Get();
            _itemPool.pop_front();
        }
        if (!row) {
            row = _itemPrefab ? _itemPrefab(world(), parent) : nullptr;
            if (!row) row = world().CreateGameObject("Row", parent)->AddComponent<SaleItemData>();
            // Only a newly made row is recorded; a pooled one is in rows_ already, and a second
            // entry would make ShownRows return it twice.
            rows_.emplace_back(row);
        }
        row->gameObject()->SetActive(true);
        ItemSings* item = slot->GetItem();
        if (engine::Image* icon = row->IconImage.Get())
            if (engine::Image* slotIcon = slot->ItemIcon.Get()) {
                icon->sprite = slotIcon->sprite;
                icon->color = slotIcon->color;
            }
        if (engine::Image* back = row->BackgroundImage.Get()) {
            engine::Image* slotBack = slot->BackgroundIcon.Get();
            bool shown = slotBack && slotBack->gameObject()->activeSelf();
            // Set both ways because the row may be reused: a slot without a visible background
            // must hide the one left from an earlier creature.
            back->SetEnabled(shown);
            if (shown) {
                back->sprite = slotBack->sprite;
                back->color = slotBack->color;
            }
        }
        if (engine::Text* size = row->ItemSizeText.Get()) size->SetText(fmt::format("({} ft.)", slot->ItemSize));
        if (engine::Text* name = row->NameText.Get()) name->SetText(item->GetName());
        if (engine::Text* price = row->PriceText.Get()) price->SetText(std::to_string(item->GetPrice()));
        // SellItem relies on this pair: the slot leads to the item and its price, the key tells
        // the bar which slot to remove.
        row->Slot = slot;
        row->SlotKey = item->GetItemID();
        if (engine::Button* sell = row->SellButton.Get()) {
            // The pooled row's earlier listener has to go first, or one click would call SellItem
            // more than once.
            sell->onClick.RemoveAllListeners();
            engine::Ref<SaleItemData> self = row;
            sell->onClick.AddListener([this, self] {
                if (SaleItemData* r = self.Get()) SellItem(*r);
            });
        }
    }
}

void SaleStoreSystem::CloseSaleStore() {
    if (engine::GameObject* panel = _storePanel.Get()) panel->SetActive(false);
}

void SaleStoreSystem::SellItem(SaleItemData& row) {
    InventorySlot* slot = row.Slot.Get();
    // A row can outlast its slot while the panel is open. If the slot is gone or on its way out,
    // or the row has no key, the sale stops before any money is paid.
    if (!slot || slot->gameObject()->isDestroying() || row.SlotKey.empty()) return;
    ItemSings* item = slot->GetItem();
    if (!item) return;
    // The price is read while the slot is still in the bar. The item itself is used again after
    // RemoveSlot, for the save record and its destruction, so it has to survive that call.
    int amount = item->GetPrice();
    if (InventorySystem* bar = InventorySystem::Instance.Get()) bar->RemoveSlot(row.SlotKey);
    engine::Log::Info(fmt::format("Реализация продажи предмета, выдано: {}", amount), this);
    ValueSystem_SingsZumbrel::AddBalance(amount, foundation::ValueType::Coin);
    row.gameObject()->SetActive(false);
    _itemPool.emplace_back(&row);
    // Keeps the shown total in step with the rows left: with 30 and 50 listed, selling the 30
    // leaves 50.
    _allPrice -= amount;
    ShowTotal();
    if (auto* creature = dynamic_cast<ZumbrelSings*>(item)) {
        engine::Log::Info("Успешное удаление из сохранений", this);
        if (SaveLoadManager* saves = LoadInitializer::Saves()) {
            // The record is removed first and the save written after, so that the written data no
            // longer has the creature.
            saves->RemoveZumbrelByUniqueId(creature->Data.UniqueId);
            saves->SaveZumbrelsData();
        }
        // The sold creature waited inactive in the bar; it leaves the world with its slot.
        world().Destroy(creature->gameObject());
    } else {
        engine::Log::Info("Не может удалить из сохранений", this);
    }
}

void SaleStoreSystem::SellAllItems() {
    // The rows are gathered before the first sale because SellItem hides and pools each one as it
    // goes.
    std::vector<SaleItemData*> shown = ShownRows();
    for (SaleItemData* row : shown) SellItem(*row);
    engine::Log::Info(fmt::format("Реализация продажи всех предметов, выдано: {}", _allPrice), this);
    _allPrice = 0;
    ShowTotal();
}

}  // namespace singing

// InventorySystem: the singing mode's row of item slots. Eggs of one kind, rarity and variant
// stack in one slot with a count (each stacked egg keeps its own saved record), every creature has
// a slot of its own, the hammer has one. The first `maxSlots` slots show; the order is that of
// arrival, except that a new slot takes the place of the one freed last.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace singing {

class Egg;
class InventorySlot;
class ItemSings;

class InventorySystem final : public engine::Behaviour {
public:
    inline static engine::Ref<InventorySystem> Instance;

    engine::Ref<engine::Transform> spawnPoint;      // where the bar's inactive egg copies are made
    int maxSlots = 9;
    float slotSpacing = 0;  // canvas units between shown slots, left to right; 0 leaves them where they are
    engine::Ref<engine::Transform> inventoryPanel;  // parent of the slot objects
    // Builds one slot object under the panel.
    std::function<InventorySlot*(engine::World&, engine::Transform* panel)> slotPrefab;

    // The item held in hand (the hammer) or none.
    ItemSings* itemInHand() const;
    void SetItemInHand(ItemSings* item);

    // Adds items to the bar: an egg as an inactive copy (or another record of its stack), a
    // creature itself (the caller deactivates it), any other item (the hammer) by id. With
    // `needSave`, eggs and creatures are written through the save manager.
    void AddItem(ItemSings* item, int count, bool needSave);
    // AddItem, false for no item (logged).
    bool TryAddItem(ItemSings* item, int count, bool needSave);
    // The loader's bar egg: it joins its stack (the object is removed) or becomes a new slot's egg.
    void RestoreEgg(Egg& egg);
    InventorySlot* GetNewSlot(ItemSings* item, int count);
    // Destroys the slot with that id, if any.
    void RemoveSlot(std::string_view id);
    void UpdateSlotsVisibility();
    // The slots in bar order.
    std::vector<InventorySlot*> GetSlots() const;
    InventorySlot* FindSlot(std::string_view id) const;

    void Awake() override { Instance = this; }

private:
    struct Entry {
        std::string id;
        engine::Ref<InventorySlot> slot;
        bool used = false;
    };
    void AddEgg(Egg& egg, int count, bool needSave);
    size_t TakeEntry();

    std::vector<Entry> entries_;
    std::vector<size_t> freed_;  // most recently freed last
    engine::Ref<ItemSings> itemInHand_;
};

}  // namespace singing

/*
 * Keeps the row of slots as a list of entries whose indexes stay put: removing one empties its
 * entry and notes the index in freed_, and the next new slot fills it. AddItem sorts items by
 * type: eggs go to AddEgg, creatures straight to a new slot, others to the slot with their id.
 * GetNewSlot builds the slot object, files it and refreshes the row. For eggs, the count on the
 * slot and its list of stack ids must grow together, one id per egg.
 */
#include "singing_mode/inventory/InventorySystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "singing_mode/inventory/InventorySlot.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/Hammer.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"

namespace singing {

ItemSings* InventorySystem::itemInHand() const { return itemInHand_.Get(); }
void InventorySystem::SetItemInHand(ItemSings* item) { itemInHand_ = item; }

// True only tells that an item was given; the early exits inside AddItem are logged, not returned.
bool InventorySystem::TryAddItem(ItemSings* item, int count, bool needSave) {
    if (!item) {
        engine::Log::Error("Cannot add null item to inventory", this);
        return false;
    }
    AddItem(item, count, needSave);
    return true;
}

void InventorySystem::AddItem(ItemSings* item, int count, bool needSave) {
    if (!item) {
        engine::Log::Error("Attempted to add null item to inventory!", this);
        return;
    }
    if (auto* egg = dynamic_cast<Egg*>(item)) {
        AddEgg(*egg, count, needSave);
        return;
    }
    if (auto* creature = dynamic_cast<ZumbrelSings*>(item)) {
        if (needSave) {
            // Marks the record as lying in the bar rather than standing in the world, so it is set
            // before the data is saved.
            creature->Data.HasSpawned = false;
            if (SaveLoadManager* saves = LoadInitializer::Saves()) {
                saves->AddZumbrelData(creature->Data);
                saves->SaveZumbrelsData();
            } else {
                engine::Log::Warning("SaveLoadManager is not available for saving zumbrel data!", this);
            }
        }
        GetNewSlot(creature, count);
        return;
    }
    std::string id = item->GetItemID();
    if (id.empty()) {
        engine::Log::Error("Item ID is null or empty!", this);
        return;
    }
    for (Entry& e : entries_) {
        if (!e.used || e.id != id) continue;
        if (InventorySlot* slot = e.slot.Get()) {
            slot->AddCount(count);
            return;
        }
        // The entry outlived its slot. Its index is freed, and GetNewSlot below takes the index
        // freed last, so the item returns to the same place in the row.
        engine::Log::Error("InventorySlot for item " + id + " is null!", this);
        e.used = false;
        freed_.push_back(size_t(&e - entries_.data()));
        break;
    }
    GetNewSlot(item, count);
}

void InventorySystem::AddEgg(Egg& egg, int count, bool needSave) {
    // A null here covers both cases, saving not asked for and no manager; the records then get
    // their ids from AddUniqueId instead.
    SaveLoadManager* saves = needSave ? LoadInitializer::Saves() : nullptr;
    if (needSave && !saves) engine::Log::Error("SaveLoadManager is not available for saving egg data!", this);
    std::string id = egg.GetItemID();
    if (InventorySlot* slot = FindSlot(id)) {
        // One more record of the stack; the slot keeps its one egg object.
        for (int k = 0; k < count; ++k) {
            EggData record = egg.Data;
            // The first record keeps the egg's own id and the others start blank, so that they
            // don't share it. Adding 3 to a stack of 2 appends three ids and brings the count to
            // 5.
            if (k > 0) record.UniqueId.clear();
            record.HasSpawned = false;
            record.HasActiveTimer = false;
            if (saves)
                saves->AddEggData(record);
            else
                record.AddUniqueId();
            slot->stackIds().push_back(record.UniqueId);
        }
        slot->AddCount(count);
        if (saves) saves->SaveEggsData();
        return;
    }
    engine::Vector3 at = transform()->GetPosition();
    if (engine::Transform* point = spawnPoint.Get())
        at = point->GetPosition();
    else
        engine::Log::Error("SpawnPoint is not assigned in InventorySystem!", this);
    // The slot refers to this inactive copy, not to the egg passed in, which stays with the
    // caller.
    auto* copy = dynamic_cast<Egg*>(egg.MakeCopy(at));
    if (!copy) {
        engine::Log::Error("Error in AddItem: the egg has no template to copy", this);
        return;
    }
    copy->gameObject()->SetActive(false);
    copy->Data.UniqueId = egg.Data.UniqueId;
    copy->Data.EggType = egg.Data.EggType;
    copy->Data.HasSpawned = false;
    copy->Data.HasActiveTimer = false;
    InventorySlot* slot = GetNewSlot(copy, count);
    for (int k = 0; k < count; ++k) {
        EggData record = copy->Data;
        if (k > 0) record.UniqueId.clear();
        if (saves)
            saves->AddEggData(record);
        else
            record.AddUniqueId();
        // The first record's id and time stamp go back to the slot's egg, so the object agrees
        // with what was recorded for it.
        if (k == 0) copy->Data.UniqueId = record.UniqueId, copy->Data.LastSaveTimeString = record.LastSaveTimeString;
        if (slot) slot->stackIds().push_back(record.UniqueId);
    }
    if (saves) saves->SaveEggsData();
}

// Writes nothing to the save. Of two loaded eggs with the same item id, the first becomes the
// slot's hidden egg with count 1; the second adds its id, raises the count to 2 and loses its
// object.
void InventorySystem::RestoreEgg(Egg& egg) {
    if (InventorySlot* slot = FindSlot(egg.GetItemID())) {
        slot->stackIds().push_back(egg.Data.UniqueId);
        slot->AddCount(1);
        world().Destroy(egg.gameObject());
        return;
    }
    egg.gameObject()->SetActive(false);
    if (InventorySlot* slot = GetNewSlot(&egg, 1)) slot->stackIds().push_back(egg.Data.UniqueId);
}

// Gives an index rather than a reference, since push_back may move the entries. With freed_
// holding 1 and 4, the calls return 4, then 1, then a new entry at the end.
size_t InventorySystem::TakeEntry() {
    if (!freed_.empty()) {
        size_t at = freed_.back();
        freed_.pop_back();
        return at;
    }
    entries_.push_back({});
    return entries_.size() - 1;
}

InventorySlot* InventorySystem::GetNewSlot(ItemSings* item, int count) {
    engine::Transform* panel = inventoryPanel.Get() ? inventoryPanel.Get() : transform();
    InventorySlot* slot = nullptr;
    world().BeginBuild();
    if (slotPrefab) slot = slotPrefab(world(), panel);
    if (!slot) slot = world().CreateGameObject("Slot", panel)->AddComponent<InventorySlot>();
    world().EndBuild();
    slot->Initialize(item, count);
    // The hammer's slot leads the bar.
    if (dynamic_cast<Hammer*>(item) && freed_.empty()) {
        entries_.insert(entries_.begin(), Entry{item->GetItemID(), slot, true});
    } else {
        size_t at = TakeEntry();
        entries_[at] = {item->GetItemID(), slot, true};
    }
    UpdateSlotsVisibility();
    return slot;
}

void InventorySystem::RemoveSlot(std::string_view id) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.used || e.id != id) continue;
        if (InventorySlot* slot = e.slot.Get()) world().Destroy(slot->gameObject());
        // Emptied in place, not erased, so the indexes already in freed_ stay right.
        e = {};
        freed_.push_back(i);
        UpdateSlotsVisibility();
        return;
    }
}

void InventorySystem::UpdateSlotsVisibility() {
    int shown = 0;
    for (Entry& e : entries_) {
        InventorySlot* slot = e.used ? e.slot.Get() : nullptr;
        // Slots being destroyed take no place, so the next one moves up at once.
        if (!slot || slot->gameObject()->isDestroying()) continue;
        bool visible = shown < maxSlots;
        slot->gameObject()->SetActive(visible);
        // Centres a full row of maxSlots, however many slots are there. With 9 slots and a spacing
        // of 100, the first sits at 100 * (0 - 4) = -400, the fifth at 0 and the ninth at 400.
        if (visible && slotSpacing > 0)
            if (auto* rect = slot->GetComponent<engine::RectTransform>())
                rect->SetAnchoredPosition({slotSpacing * (float(shown) - float(maxSlots - 1) * 0.5f), 0});
        ++shown;
    }
}

// Includes slots hidden beyond maxSlots.
std::vector<InventorySlot*> InventorySystem::GetSlots() const {
    std::vector<InventorySlot*> out;
    for (const Entry& e : entries_)
        if (InventorySlot* slot = e.used ? e.slot.Get() : nullptr; slot && !slot->gameObject()->isDestroying())
            out.push_back(slot);
    return out;
}

// A slot being destroyed counts as absent, so AddEgg and RestoreEgg build a new one instead of
// stacking onto it.
InventorySlot* InventorySystem::FindSlot(std::string_view id) const {
    for (const Entry& e : entries_)
        if (e.used && e.id == id)
            if (InventorySlot* slot = e.slot.Get(); slot && !slot->gameObject()->isDestroying()) return slot;
    return nullptr;
}

}  // namespace singing

/*
 * Turns the saved list of owned ids into a hotbar and keeps the player's hand in step with the
 * selected slot. The definitions are loaded on the first activation, and the bar is built then and
 * again after each newly owned item. Taps and number keys meet in SelectedItem, which changes
 * `selectedSlot`; UpdateSelectedSlotVisuals then carries that one value to the slot backgrounds,
 * the hand and the animator. Setting `selectedSlot` alone changes nothing visible, which
 * CreateSlots relies on to leave the hand as it is.
 */
#include "zumbrel_mode/items/Inventory.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "foundation/participant/PlayerState_Zumbrel.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/save/YG2.h"
#include "zumbrel_mode/creatures/Carry.h"
#include "zumbrel_mode/items/ItemCatalog.h"
#include "zumbrel_mode/items/ItemWorld.h"
#include "zumbrel_mode/items/Slot.h"

namespace zumbrel {
namespace {

// Hashed once at start-up, so the animator calls below need no string lookup.
const int kIsKeep = engine::Animator::StringToHash("isKeep");
const int kKeep = engine::Animator::StringToHash("Keep");
constexpr int kKeyCount = 9;

std::vector<std::string>& SavedIds() { return YG::YG2::saves.playerData.inventoryData.items; }

// Destroys every child of `parent`, one not yet gone more than once doing no harm.
void DestroyChildren(engine::World& world, engine::Transform* parent) {
    for (engine::Transform* child : parent->children())
        if (!child->gameObject()->isDestroying()) world.Destroy(child->gameObject());
}

}  // namespace

engine::Ref<Inventory> Inventory::instance;

void Inventory::Awake() {
    instance = this;
    if (!_player) _player = GetComponent<Player_Zumbrel>();
    if (itemsFolder.empty()) itemsFolder = ItemCatalog::DefaultFolder();
}

void Inventory::OnDestroy() {
    // Cleared only while it still points here: another inventory that has registered since must
    // keep its place.
    if (instance.Get() == this) instance = nullptr;
}

void Inventory::OnEnable() {
    // Later activations keep the bar and the selection; without the guard, switching the object
    // off and on would rebuild the slots and lose the selected one.
    if (loaded_) return;
    loaded_ = true;
    if (allItems.empty()) {
        ItemCatalog catalog = ItemCatalog::LoadFolder(itemsFolder);
        for (const auto& item : catalog.items) {
            // The template has to be set here, while the catalogue still holds the item as
            // editable; `allItems` keeps it as a pointer to const.
            if (templateFor) item->itemPrefab = templateFor(*item);
            allItems.push_back(item);
        }
    }
    CreateSlots();
}

ItemPtr Inventory::FindItemById(std::string_view id) const {
    for (const ItemPtr& item : allItems)
        if (item && item->id == id) return item;
    return nullptr;
}

void Inventory::AddItem(const std::string& id) {
    std::vector<std::string>& ids = SavedIds();
    // Each id is stored once, so a repeated award neither saves nor rebuilds, and the current
    // selection survives it.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        engine::Log::Info("Предмет с ID " + id + " уже есть в инвентаре", this);
        return;
    }
    ids.push_back(id);
    YG::YG2::SaveProgress();
    CreateSlots();
}

void Inventory::CreateSlots() {
    engine::Transform* container = _container.Get();
    if (!container) {
        engine::Log::Error("❌ Inventory: _container is not assigned!", this);
        return;
    }
    if (!slotPrefab) {
        engine::Log::Error("❌ Inventory: slotPrefab is not assigned!", this);
        return;
    }
    // Both checks come before this point, so a missing container or prefab leaves the existing bar
    // untouched.
    DestroyChildren(world(), container);
    slots.clear();
    // The old slots are going: nothing shows as selected, and the hand keeps its item until the
    // next selection change or deselection empties it.
    selectedSlot = nullptr;

    const std::vector<std::string>& ids = SavedIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        // An id without a definition uses up an index but no bar position. With saved ids A, X, B
        // and X unknown, B gets id 2 and the label "3", yet it is `slots[1]`, which key 2 selects.
        ItemPtr item = FindItemById(ids[i]);
        if (!item) {
            engine::Log::Warning("⚠️ Inventory: Item with ID '" + ids[i] + "' not found in Resources/Items!", this);
            continue;
        }
        engine::GameObject* go = world().Instantiate(slotPrefab, container);
        Slot* slot = go ? go->GetComponent<Slot>() : nullptr;
        if (!slot) continue;
        slot->Init(item, int(i));
        slots.emplace_back(slot);
    }
}

// The carrying and ragdoll checks return before anything changes, so a blocked tap leaves slot,
// hand and animation alone. Without a player they are skipped and the selection still toggles,
// though there is no hand to fill.
void Inventory::SelectedItem(const ItemPtr&, Slot* slot) {
    Player_Zumbrel* player = _player.Get();
    if (player) {
        const Carry* hands = player->GetComponent<Carry>();
        if (hands && hands->IsCarrying()) return;
        const PlayerState_Zumbrel* state = player->playerState.Get();
        if (state && state->isRagdoll) return;
    }
    // A second tap on the same slot deselects it. Slots are compared, not items, so after a
    // rebuild the first tap selects again even if the hand still holds that item's copy.
    if (slot && selectedSlot.Get() == slot)
        selectedSlot = nullptr;
    else
        selectedSlot = slot;
    UpdateSelectedSlotVisuals();
}

void Inventory::DeselectItem() {
    // Also when the selection went with a rebuilt bar: whatever the hand holds goes.
    if (!selectedSlot && !HeldItem()) return;
    selectedSlot = nullptr;
    UpdateSelectedSlotVisuals();
}

// Brings everything in line with `selectedSlot`, and may be called again with the same selection:
// the hand is emptied and refilled each time. The carry animation follows the selection, not the
// hand, so an item without a template still plays it.
void Inventory::UpdateSelectedSlotVisuals() {
    const Slot* selected = selectedSlot.Get();
    for (const engine::Ref<Slot>& slot : slots)
        if (Slot* s = slot.Get()) s->SetSelect(s == selected);
    EquipItem();
    PlayCarryAnimation(selected != nullptr);
}

engine::GameObject* Inventory::HeldItem() const {
    const Player_Zumbrel* player = _player.Get();
    const engine::Transform* hand = player ? player->hand.Get() : nullptr;
    if (!hand) return nullptr;
    // A copy being destroyed can still be listed under the hand; skipping it keeps DeselectItem
    // from taking an emptied hand for a full one.
    for (engine::Transform* child : hand->children())
        if (!child->gameObject()->isDestroying()) return child->gameObject();
    return nullptr;
}

void Inventory::EquipItem() {
    Player_Zumbrel* player = _player.Get();
    engine::Transform* hand = player ? player->hand.Get() : nullptr;
    if (!hand) return;
    // The old copy goes before the new selection is looked at, so deselecting, or choosing an item
    // without a template, ends with an empty hand.
    DestroyChildren(world(), hand);
    const Slot* selected = selectedSlot.Get();
    if (!selected || !selected->item || !selected->item->itemPrefab) return;
    engine::GameObject* copy = world().Instantiate(selected->item->itemPrefab);
    if (!copy) return;
    // The owner must be set before the copy's Start, which applies the effect through it; with no
    // owner the effect is silently skipped.
    if (auto* item = copy->GetComponent<ItemWorld>()) item->owner = player;
    copy->transform()->SetParent(hand, false);
    copy->transform()->SetLocalPositionAndRotation(engine::Vector3{0, 0, 0}, engine::Quaternion{1, 0, 0, 0});
}

void Inventory::PlayCarryAnimation(bool state) {
    const Player_Zumbrel* player = _player.Get();
    engine::Animator* animator = player ? player->animator.Get() : nullptr;
    if (!animator) return;
    // Letting go only clears the flag. Each selection also fires the trigger, so changing directly
    // from one item to another starts the animation again although the flag was already true.
    animator->SetBool(kIsKeep, state);
    if (!state) return;
    animator->Play("None");
    animator->SetTrigger(kKeep);
    engine::Log::Info("isKeep: True", this);
}

void Inventory::Update() { UpdateSlotSelection(); }

void Inventory::UpdateSlotSelection() {
    const engine::Input& input = world().GetSystem<engine::Input>();
    for (int i = 0; i < kKeyCount; ++i) {
        // Counts on the key codes of 1 to 9 being consecutive in both rows: for i = 2 the keys
        // tested are Alpha1 + 2 and Keypad1 + 2, and the slot is `slots[2]`.
        auto top = engine::KeyCode(int(engine::KeyCode::Alpha1) + i);
        auto pad = engine::KeyCode(int(engine::KeyCode::Keypad1) + i);
        if (!input.GetKeyDown(top) && !input.GetKeyDown(pad)) continue;
        if (size_t(i) < slots.size())
            if (Slot* slot = slots[size_t(i)].Get()) SelectedItem(slot->item, slot);
        // One key acts per frame, the lowest pressed. A key beyond the end of the bar also ends
        // the search without changing the selection.
        return;
    }
}

}  // namespace zumbrel

/*
 * Turns pointer presses on a bar slot into items standing in the world. A press makes a copy of
 * the slot's item, DragStep moves and tints it while judging the spot in _canPlace, and Release
 * either destroys it or puts it down and moves its saved record from bar to ground. The slot's own
 * item stays as the pattern for further copies until the count runs out. _phantomItem, the
 * renderer and colour lists and _canPlace last for one drag, and ClearDrag resets them together.
 */
#include "singing_mode/inventory/InventorySlot.h"

#include <fmt/format.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "singing_mode/displays/TextDisplayEvents.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/items/Hammer.h"
#include "singing_mode/items/ZumbrelSings.h"
#include "singing_mode/kit/RendererColor.h"
#include "singing_mode/save/LoadInitializer.h"
#include "singing_mode/save/SaveLoadManager.h"
#include "singing_mode/zones/BaseInteractionZone.h"

namespace singing {
namespace {

constexpr float kRayLength = 100;   // metres the drag ray looks into the world
constexpr float kSkyDistance = 15;  // where the copy floats when the ray meets nothing

// Off during a drag, because the ray from the camera would otherwise hit the copy that hangs under
// the pointer; on again once the item is placed.
void SetColliders(engine::GameObject& root, bool enabled) {
    for (auto* c : root.GetComponentsInChildren<engine::Collider>(true)) c->SetEnabled(enabled);
}

// Without drawn icons the slot shows the item's own colour: an egg's shell, a creature's body.
engine::Color IconColor(const ItemSings& item) {
    // An item that matches no case, such as a creature whose template has no figure, ends up
    // white.
    if (auto* egg = dynamic_cast<const EggTemplate*>(item.itemTemplate.get())) return egg->shellColor;
    if (auto* creature = dynamic_cast<const CreatureTemplate*>(item.itemTemplate.get()))
        if (creature->figure) return creature->figure->color;
    if (dynamic_cast<const Hammer*>(&item)) return {0.55f, 0.5f, 0.45f, 1};
    return engine::Color::White();
}

}  // namespace

// Clears the bits of the named layers and keeps the rest: names on bits 3 and 5 give a mask with
// every bit set but those two.
uint32_t InventorySlot::CreateMaskExcept(std::initializer_list<std::string_view> layerNames) {
    return engine::Layers::kAll & ~engine::Layers::GetMask(layerNames);
}

// The hammer's volume travels with the player, so the drag ray looks past it as well.
void InventorySlot::Awake() { exceptMask = CreateMaskExcept({"Player", "Hammer"}); }

void InventorySlot::Initialize(ItemSings* item, int count) {
    _item = item;
    _count = count;
    // An empty slot keeps its count but leaves icon, backdrop and text untouched, as UpdateUI is
    // not reached.
    if (!item) return;
    if (engine::Image* backdrop = BackgroundIcon.Get()) {
        Variant v = item->GetVariant();
        backdrop->gameObject()->SetActive(v != Variant::Default);
        backdrop->color = ItemSings::GetColorWithVariant(v);
    }
    if (engine::Image* icon = ItemIcon.Get()) {
        icon->sprite = item->GetIcon();
        icon->color = IconColor(*item);
    }
    // Kept here because OnPointerDown gives this size to each dragged copy.
    if (auto* creature = dynamic_cast<ZumbrelSings*>(item)) ItemSize = creature->Data.Size;
    UpdateUI();
}

void InventorySlot::UpdateUI() {
    if (engine::Image* icon = ItemIcon.Get()) icon->SetEnabled(_count > 0);
    engine::Text* text = CountText.Get();
    if (!text) return;
    ItemSings* item = _item.Get();
    // Casting a null item gives null, so a slot whose item is gone falls through to the last
    // branch and hides its text.
    if (dynamic_cast<Egg*>(item)) {
        text->SetEnabled(true);
        text->SetText(fmt::format("x{}", _count));
    } else if (auto* creature = dynamic_cast<ZumbrelSings*>(item)) {
        text->SetEnabled(true);
        text->SetText(fmt::format("${}/s", creature->Data.Income));
    } else {
        text->SetEnabled(false);
    }
}

void InventorySlot::AddCount(int n) {
    _count += n;
    UpdateUI();
}

bool InventorySlot::IsHammerSlot() const { return dynamic_cast<Hammer*>(_item.Get()) != nullptr; }

void InventorySlot::OnPointerDown(engine::PointerEventData& e) {
    ItemSings* item = _item.Get();
    if (!item) return;
    if (IsHammerSlot()) {
        InventorySystem* bar = InventorySystem::Instance.Get();
        if (!bar) return;
        // Any item in hand, not just this one, makes the press empty the hand.
        if (!bar->itemInHand()) {
            item->gameObject()->SetActive(true);
            bar->SetItemInHand(item);
        } else {
            item->gameObject()->SetActive(false);
            bar->SetItemInHand(nullptr);
        }
        return;
    }
    // One copy per slot: a second finger on a slot that is being dragged does nothing.
    if (_phantomItem) return;
    ItemSings* copy = item->MakeCopy({0, 0, 0});
    if (!copy) return;
    _phantomItem = copy;
    if (auto* creature = dynamic_cast<ZumbrelSings*>(copy)) {
        creature->SetSize(ItemSize);
        engine::Log::Info(creature->Data.UniqueId, this);
    } else if (auto* egg = dynamic_cast<Egg*>(copy)) {
        // The copy borrows the last stacked id; the list keeps it until Release places the egg, so
        // a drag that ends over a bad spot loses no record.
        if (!stackIds_.empty()) egg->Data.UniqueId = stackIds_.back();
    }
    _phantomRenderers.clear();
    _originalColors.clear();
    // Fills two lists in step: entry i of _originalColors belongs to entry i of _phantomRenderers.
    // It must run before the first DragStep, which tints the renderers.
    for (auto* r : copy->gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        _phantomRenderers.emplace_back(r);
        _originalColors.push_back(GetRendererColor(*r));
    }
    SetColliders(*copy->gameObject(), false);
    dragPointer_ = e.pointerId;
    DragStep(e.position);
}

void InventorySlot::OnDrag(engine::PointerEventData& e) {
    if (e.pointerId != dragPointer_) return;
    DragStep(e.position);
}

void InventorySlot::OnPointerUp(engine::PointerEventData& e) {
    if (e.pointerId != dragPointer_) return;
    // One more step at the lifting point, so that _canPlace speaks of where the finger left and
    // not of the last drag event.
    if (_phantomItem) DragStep(e.position);
    Release();
}

void InventorySlot::DragStep(const engine::Vector2& screenPosition) {
    ItemSings* copy = _phantomItem.Get();
    if (!copy || IsHammerSlot()) return;
    engine::Camera* camera = engine::Camera::main(world());
    // Without a camera nothing moves and _canPlace keeps its value, which is false at the start of
    // a drag.
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay({screenPosition.x, screenPosition.y, 0});
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(world(), ray.origin, ray.direction, hit, kRayLength, exceptMask)) {
        copy->transform()->SetPosition(hit.point);
        engine::GameObject* hitObject = hit.gameObject();
        int layer = hitObject ? hitObject->layer : -1;
        // Tests one bit of groundLayer: with 8 (bit 3 set), layer 3 gives 8 >> 3 = 1 and may be
        // used, layer 2 gives 2, whose lowest bit is 0, and may not. The check for -1 comes first
        // because a negative shift is undefined.
        _canPlace = layer >= 0 && (groundLayer >> layer) & 1u;
    } else {
        copy->transform()->SetPosition(ray.GetPoint(kSkyDistance));
        _canPlace = false;
    }
    SetPhantomMaterial(_canPlace, true);
}

// With transparent false the tint is ignored and the stored colours come back, whatever canPlace
// says. Renderers that died are skipped without shifting the index, so the colours still match.
void InventorySlot::SetPhantomMaterial(bool canPlace, bool transparent) {
    engine::Color tint = canPlace ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
    tint.a = transparent ? 0.5f : 1.0f;
    for (size_t i = 0; i < _phantomRenderers.size(); ++i) {
        engine::Renderer* r = _phantomRenderers[i].Get();
        if (!r) continue;
        SetRendererColor(*r, transparent ? tint : _originalColors[i]);
    }
}

void InventorySlot::Release() {
    ItemSings* copy = _phantomItem.Get();
    if (!copy || IsHammerSlot()) {
        ClearDrag();
        return;
    }
    // A bad spot costs nothing: the copy goes, while count, ids and saved records stay as they
    // were.
    if (!_canPlace) {
        world().Destroy(copy->gameObject());
        ClearDrag();
        return;
    }
    SetPhantomMaterial(false, false);
    _count -= 1;
    UpdateUI();
    // Has to come before the saving below: for an egg it writes the place where the drag ended
    // into Data.Position.
    copy->OnSpawnToGround();
    SaveLoadManager* saves = LoadInitializer::Saves();
    if (auto* egg = dynamic_cast<Egg*>(copy)) {
        egg->NowEnemy = false;
        // The bar's record leaves before the same egg is added as a placed one, so one id does not
        // stand for both.
        if (saves) saves->RemoveEggByUniqueId(egg->Data.UniqueId);
        egg->Data.HasSpawned = true;
        if (saves) {
            saves->AddEggData(egg->Data);
            saves->SaveEggsData();
        }
        if (!stackIds_.empty()) stackIds_.pop_back();
        egg->ActivateTimer();
    } else if (auto* creature = dynamic_cast<ZumbrelSings*>(copy)) {
        creature->NowEnemy = false;
        TextDisplayEvents::RaiseDisplayEnabled(creature);
        creature->BeginEarning();
        engine::Log::Info(creature->Data.UniqueId, this);
        if (saves) saves->RemoveZumbrelByUniqueId(creature->Data.UniqueId);
        creature->OnSpawnToGround();
        if (saves) saves->AddZumbrelData(creature->Data);
        engine::Log::Info("1", this);
        if (saves) saves->SaveZumbrelsData();
    }
    // With two eggs the slot stays at "x1"; with one it reaches 0 and slot and pattern item both
    // go. The item's id is read before the item is destroyed, since RemoveSlot finds the entry by
    // it.
    if (_count <= 0) {
        ItemSings* item = _item.Get();
        if (InventorySystem* bar = InventorySystem::Instance.Get(); bar && item) bar->RemoveSlot(item->GetItemID());
        if (item) world().Destroy(item->gameObject());
        world().Destroy(gameObject());
    }
    SetColliders(*copy->gameObject(), true);
    // A zone on the copy read its colours while the copy was tinted: it gets the real ones.
    if (auto* zone = copy->GetComponent<BaseInteractionZone>()) zone->RestoreOriginalColors(_originalColors);
    ClearDrag();
}

// Lets go of the copy without destroying it; callers that want it gone destroy it first. After a
// placing this matters, because OnDestroy of a used-up slot would otherwise take the placed item
// along.
void InventorySlot::ClearDrag() {
    _phantomItem.Reset();
    _phantomRenderers.clear();
    _originalColors.clear();
    _canPlace = false;
}

// A slot removed in the middle of a drag takes its unplaced copy with it.
void InventorySlot::OnDestroy() {
    if (ItemSings* copy = _phantomItem.Get()) world().Destroy(copy->gameObject());
}

}  // namespace singing

/*
 * Chooses each frame which floating texts to show and which item the buy button offers, and
 * carries out the purchase. TextDisplayEvents fills _allDisplays; LateUpdate cuts it down to
 * _nearestDisplays, which serves both the texts and the buy button. The offered item is kept in
 * _currentBuyable, so a press in a later Update reaches HandleBuy with the item chosen in the last
 * LateUpdate. HandleBuy charges, buys, stores an unplaced egg in the inventory and returns the egg
 * to its pool; PickUpEgg takes the same last steps for a stolen egg.
 */
#include "singing_mode/displays/ItemCanvasSystem.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/TextMesh3D.h"
#include "foundation/texts/UTF_Zumbrel.h"
#include "foundation/wallets/ValueType.h"
#include "singing_mode/displays/BuyDisplay.h"
#include "singing_mode/displays/TextDisplay.h"
#include "singing_mode/displays/TextDisplayEvents.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/kit/ValueSystem_SingsZumbrel.h"

namespace singing {

BuyDisplay* ItemCanvasSystem::GetEquipDisplay() { return _activeEquipDisplay.Get(); }
BuyDisplay* ItemCanvasSystem::buyDisplay() const { return _activeBuyDisplay.Get(); }

void ItemCanvasSystem::Awake() {
    engine::Transform* buttons = _buyDisplayCanvas.Get();
    // Both buttons start hidden. The buy button gets its action here, while the equip button is
    // only made and handed out by GetEquipDisplay.
    if (_buyDisplayPrefab && buttons) {
        if (BuyDisplay* display = _buyDisplayPrefab(world(), buttons)) {
            _activeBuyDisplay = display;
            display->Initialize([this] { HandleBuy(); }, _buyDisplayOffset);
            display->SetActive(false);
        }
    }
    if (_equipDisplayPrefab && buttons) {
        if (BuyDisplay* display = _equipDisplayPrefab(world(), buttons)) {
            _activeEquipDisplay = display;
            display->SetActive(false);
        }
    }
    Instance = this;
    input_ = &world().GetSystem<engine::Input>();
    useButton_ = engine::Input::Button("Use");
    attackButton_ = engine::Input::Button("Attack");
}

void ItemCanvasSystem::OnEnable() {
    enabledConnection_ = TextDisplayEvents::OnDisplayEnabled.Subscribe([this](IObjectTextDisplay* d) { RegisterDisplay(d); });
    disabledConnection_ = TextDisplayEvents::OnDisplayDisabled.Subscribe([this](IObjectTextDisplay* d) { UnregisterDisplay(d); });
}

void ItemCanvasSystem::OnDisable() {
    TextDisplayEvents::OnDisplayEnabled.Unsubscribe(enabledConnection_);
    TextDisplayEvents::OnDisplayDisabled.Unsubscribe(disabledConnection_);
}

void ItemCanvasSystem::OnDestroy() {
    if (_activeEquipDisplay.Get() && _activeEquipDisplay->gameObject()->scene() == gameObject()->scene())
        _activeEquipDisplay.Reset();
}

void ItemCanvasSystem::RegisterDisplay(IObjectTextDisplay* display) {
    if (!display) return;
    // An entry whose component is gone does not count as registered: a new display may have the
    // same address as a destroyed one, and the old entry is erased below.
    for (const Entry& e : _allDisplays)
        if (e.display == display && e.component) return;
    // Only displays that are components (objects of the scene) are ever chosen.
    auto* component = dynamic_cast<engine::Component*>(display);
    if (!component) return;
    std::erase_if(_allDisplays, [&](const Entry& e) { return e.display == display || !e.component; });
    _allDisplays.push_back({engine::Ref<engine::Component>(component), display});
}

// Entries of _nearestDisplays are emptied instead of erased, so positions in that list stay as
// they are until the next rebuild; UpdateTextDisplay skips an entry without a component.
void ItemCanvasSystem::UnregisterDisplay(IObjectTextDisplay* display) {
    std::erase_if(_allDisplays, [&](const Entry& e) { return e.display == display; });
    for (Entry& e : _nearestDisplays)
        if (e.display == display) e.component.Reset();
}

void ItemCanvasSystem::Update() {
    if (!input_) return;
    if (input_->GetButtonDown(useButton_))
        if (BuyDisplay* display = _activeBuyDisplay.Get()) display->Click();
    if (input_->GetButtonDown(attackButton_))
        if (BuyDisplay* display = _activeEquipDisplay.Get()) display->Click();
}

// The order matters: the texts and the buy button read the list built first, and the orientation
// applies to the texts just shown.
void ItemCanvasSystem::LateUpdate() {
    UpdateNearestDisplays();
    UpdateTextDisplay();
    if (_activeBuyDisplay) UpdateBuyDisplay();
    OrientTextsToCamera();
}

void ItemCanvasSystem::UpdateNearestDisplays() {
    _nearestDisplays.clear();
    engine::Transform* player = _playerTransform.Get();
    // Without a player, distances are measured from the world origin.
    engine::Vector3 from = player ? player->GetPosition() : engine::Vector3{0, 0, 0};
    for (Entry& e : _allDisplays) {
        engine::Component* c = e.component.Get();
        if (!c) continue;
        // Both values are stored in the entry itself, since the second loop reads them after the
        // always-visible displays have been put in front.
        e.alwaysVisible = e.display->IsAlwaysVisible();
        e.distance = glm::distance(from, c->transform()->GetPosition());
        if (e.alwaysVisible) _nearestDisplays.push_back(e);
    }
    for (const Entry& e : _allDisplays)
        if (e.component && !e.alwaysVisible && e.distance <= _maxDisplayDistance) _nearestDisplays.push_back(e);
    if (_nearestDisplays.size() <= size_t(std::max(0, _maxDisplayedTexts))) return;
    // Always-visible entries sort first, then the nearest, so cutting the tail drops the farthest
    // of the rest.
    std::sort(_nearestDisplays.begin(), _nearestDisplays.end(), [](const Entry& a, const Entry& b) {
        if (a.alwaysVisible != b.alwaysVisible) return a.alwaysVisible;
        return a.distance < b.distance;
    });
    size_t always = size_t(std::count_if(_nearestDisplays.begin(), _nearestDisplays.end(),
                                         [](const Entry& e) { return e.alwaysVisible; }));
    // The limit applies to the other displays only: with a limit of 5, one billboard and 8 eggs in
    // range, 6 of the 9 entries stay.
    _nearestDisplays.resize(always + size_t(_maxDisplayedTexts));
}

void ItemCanvasSystem::UpdateTextDisplay() {
    // The shown texts are hidden first and the loop below shows again those still needed, so a
    // slot left over from a longer list stays hidden.
    for (TextData& t : _activeTexts)
        if (TextDisplay* text = t.textDisplay.Get(); text && text->shown()) text->SetActive(false);
    engine::Transform* canvas = _itemCanvas.Get() ? _itemCanvas.Get() : transform();
    for (size_t i = 0; i < _nearestDisplays.size(); ++i) {
        const Entry& e = _nearestDisplays[i];
        engine::Component* c = e.component.Get();
        if (!c) continue;
        if (i >= _activeTexts.size()) {
            TextDisplay* made = _textDisplayPrefab ? _textDisplayPrefab(world(), canvas) : nullptr;
            if (!made) return;
            _activeTexts.push_back({engine::Ref<TextDisplay>(made), nullptr});
        }
        TextData& slot = _activeTexts[i];
        TextDisplay* text = slot.textDisplay.Get();
        if (!text) continue;
        text->SetActive(true);
        text->SetText(e.display->GetTextOnDisplay());
        text->SetPosition(c->transform()->GetPosition(), e.display->DisplayOffset());
        slot.display = e.display;
    }
}

bool ItemCanvasSystem::TryGetNearestBuyable(IBuyable*& buyable, engine::Transform*& where) const {
    buyable = nullptr;
    where = nullptr;
    float best = 0;
    for (const Entry& e : _nearestDisplays) {
        engine::Component* c = e.component.Get();
        auto* candidate = dynamic_cast<IBuyable*>(e.display);
        if (!c || !candidate || e.distance > _maxBuyDisplayDistance) continue;
        // The first candidate is taken whatever best holds; after that only a strictly nearer one
        // replaces it, so on a tie the earlier entry stays.
        if (buyable && !(e.distance < best)) continue;
        buyable = candidate;
        where = c->transform();
        best = e.distance;
    }
    return buyable != nullptr;
}

void ItemCanvasSystem::UpdateBuyDisplay() {
    BuyDisplay* display = _activeBuyDisplay.Get();
    IBuyable* buyable = nullptr;
    engine::Transform* where = nullptr;
    if (TryGetNearestBuyable(buyable, where)) {
        display->SetTarget(where);
        display->SetActive(true);
        display->SetCanBuy(buyable->CanBuy());
        SetDisplayText(*buyable);
        _currentBuyable = dynamic_cast<engine::Component*>(buyable);
    } else {
        display->SetActive(false);
        _currentBuyable.Reset();
    }
}

void ItemCanvasSystem::SetDisplayText(IBuyable& buyable) {
    auto* item = dynamic_cast<ItemSings*>(&buyable);
    const foundation::UTF_Zumbrel* texts = foundation::UTF_Zumbrel::manager.Get();
    BuyDisplay* display = _activeBuyDisplay.Get();
    if (!item || !texts || !display) return;
    auto read = [](const foundation::LanguageDirectory& d) { return foundation::UTF_Zumbrel::ReadLanguageDirectory(d); };
    auto* placeable = dynamic_cast<ISpawned*>(item);
    auto* timer = dynamic_cast<ITimer*>(item);
    std::string caption;
    // The first case that applies wins: an enemy item shows no price, an unplaced one costing 250
    // shows the buy text and 250, a running timer shows the skip text and the price, and the rest
    // show the open text without a price.
    if (item->NowEnemy)
        caption = read(texts->steal);
    else if (placeable && !placeable->HasSpawned())
        caption = read(texts->buy) + " " + std::to_string(buyable.GetPrice());
    else if (timer && timer->HasActiveTimer())
        caption = read(texts->skipOpenEgg) + " " + std::to_string(buyable.GetPrice());
    else
        caption = read(texts->openEgg);
    display->SetText(caption);
}

void ItemCanvasSystem::OrientTextsToCamera() {
    for (const TextData& t : _activeTexts) {
        TextDisplay* text = t.textDisplay.Get();
        if (!text || !text->shown() || !t.display) continue;
        if (engine::TextMesh3D* label = text->_textMeshPro.Get()) label->faceCamera = t.display->ShouldOrientToCamera();
    }
}

void ItemCanvasSystem::HandleBuy() {
    auto* buyable = dynamic_cast<IBuyable*>(_currentBuyable.Get());
    // CanBuy is asked again because the button's state dates from the last LateUpdate.
    if (!buyable || !buyable->CanBuy()) return;
    auto* egg = dynamic_cast<Egg*>(buyable);
    if (egg) {
        // An enemy egg is not charged or bought here: it is handed to the rewarded ad, and without
        // one in the scene nothing happens.
        if (egg->NowEnemy) {
            if (auto* ads = services::FindInScene<services::IRewardedAd>(world())) {
                ads->SetStealEgg(egg);
                ads->MyRewardAdvShow("stealEgg_SingsZumbrel");
            }
            return;
        }
        // Only an unplaced egg or one with a running timer costs coins; a placed egg without a
        // running timer opens free. A refused payment ends here, before Buy.
        if (egg->HasActiveTimer() || !egg->HasSpawned())
            if (!ValueSystem_SingsZumbrel::SubstractionBalance(egg->GetPrice(), foundation::ValueType::Coin)) return;
    }
    buyable->Buy();
    if (BuyDisplay* display = _activeBuyDisplay.Get()) display->SetActive(false);
    if (!egg) return;
    bool placed = egg->HasSpawned();
    TextDisplayEvents::RaiseDisplayDisabled(egg);
    // The egg goes into the inventory only when it was not placed, and before ReturnToPool hands
    // the object back.
    if (!placed)
        if (InventorySystem* bar = InventorySystem::Instance.Get()) bar->AddItem(egg, 1, true);
    egg->ReturnToPool();
    _currentBuyable.Reset();
}

void ItemCanvasSystem::PickUpEgg(services::IEgg& stolen) {
    auto* egg = dynamic_cast<Egg*>(&stolen);
    // Another kind of IEgg, or an egg already being destroyed, is ignored; no coins are taken here
    // and Buy is not called.
    if (!egg || egg->gameObject()->isDestroying()) return;
    if (BuyDisplay* display = _activeBuyDisplay.Get()) display->SetActive(false);
    bool placed = egg->HasSpawned();
    TextDisplayEvents::RaiseDisplayDisabled(egg);
    if (!placed)
        if (InventorySystem* bar = InventorySystem::Instance.Get()) bar->AddItem(egg, 1, true);
    egg->ReturnToPool();
}

std::vector<TextDisplay*> ItemCanvasSystem::ShownTexts() const {
    std::vector<TextDisplay*> out;
    for (const TextData& t : _activeTexts)
        if (TextDisplay* text = t.textDisplay.Get(); text && text->shown()) out.push_back(text);
    return out;
}

}  // namespace singing

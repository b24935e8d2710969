/*
 * Moves cards between two lists: _activeItems, oldest first, and _itemPool, the hidden ones
 * waiting for reuse. AddItemInShop fills a pooled or new card and puts it at the end of the active
 * list, and Countdown, started in Start, takes a second off every active card per tick. A card
 * leaves through Retire, called when its time runs out or from BuyItem. The static enter and exit
 * events only show and hide the panel; neither list changes with them.
 */
#include "singing_mode/shops/MissingItemShop.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "singing_mode/inventory/InventorySystem.h"
#include "singing_mode/items/Egg.h"
#include "singing_mode/shops/MissingItemViewer.h"

namespace singing {

void MissingItemData::Setup(const Egg& item) {
    itemTemplate = item.itemTemplate;
    itemData = item.Data;
    itemData.UniqueId.clear();  // a claim is a new egg of the player's
    icon = item.GetIcon();
    itemName = item.GetName();
    if (engine::Image* image = IconImage.Get()) {
        image->sprite = icon;
        if (auto* egg = dynamic_cast<const EggTemplate*>(itemTemplate.get())) image->color = egg->shellColor;
    }
    if (engine::Image* back = IconBackground.Get()) {
        // Setup runs again on pooled cards, so the background is switched off for Default as well
        // as on for other variants; otherwise a reused card could show the last egg's background.
        back->gameObject()->SetActive(itemData.Variant != Variant::Default);
        back->color = ItemSings::GetColorWithVariant(itemData.Variant);
    }
}

void MissingItemData::ShowTime() {
    if (engine::Text* text = TimerText.Get()) text->SetText(std::to_string(RemainingTime) + "s");
}

void MissingItemShop::Start() {
    if (!_shopPanel && transform()->childCount() > 0) _shopPanel = transform()->GetChild(0)->gameObject();
    StartCoroutine(Countdown());
}

void MissingItemShop::OnEnable() {
    // The events are static and the handlers capture this, so the ids are kept for OnDisable to
    // unsubscribe with; a handler left behind could run on a shop that is gone.
    enter_ = MissingShopTriggerEvent::OnMissingShopTriggerEnter.Subscribe([this] { OpenShop(); });
    exit_ = MissingShopTriggerEvent::OnMissingShopTriggerExit.Subscribe([this] { CloseShop(); });
}

void MissingItemShop::OnDisable() {
    MissingShopTriggerEvent::OnMissingShopTriggerEnter.Unsubscribe(enter_);
    MissingShopTriggerEvent::OnMissingShopTriggerExit.Unsubscribe(exit_);
}

void MissingItemShop::OpenShop() {
    engine::Log::Info(fmt::format("Missed-egg shop opened: {} cards", _activeItems.size()), this);
    if (engine::GameObject* panel = _shopPanel.Get()) panel->SetActive(true);
}

void MissingItemShop::CloseShop() {
    if (engine::GameObject* panel = _shopPanel.Get()) panel->SetActive(false);
}

void MissingItemShop::AddItemInShop(Egg& item) {
    MissingItemData* card = nullptr;
    // A pooled Ref can outlive its card, so empty ones are dropped until a living card turns up or
    // the pool runs out.
    while (!card && !_itemPool.empty()) {
        card = _itemPool.front().Get();
        _itemPool.pop_front();
    }
    if (!card) {
        engine::Transform* parent = _parent.Get() ? _parent.Get() : transform();
        // The prefab hook may be unset or return null. The bare card made instead has no images,
        // text or button, which is why each of those is checked before use.
        card = _missingItemPrefab ? _missingItemPrefab(world(), parent) : nullptr;
        if (!card) card = world().CreateGameObject("Card", parent)->AddComponent<MissingItemData>();
    }
    card->Setup(item);
    // A reused card gets its full time back here. The tick is shared by all cards, so with Timer
    // at 10 the first second goes at the next tick, less than a full second later for most cards,
    // and the tenth tick retires it.
    card->RemainingTime = card->Timer;
    card->ShowTime();
    if (engine::Button* button = card->Button.Get()) {
        // A pooled card still has the listener from its last use; without this, one click would
        // claim twice.
        button->onClick.RemoveAllListeners();
        engine::Ref<MissingItemData> self = card;
        button->onClick.AddListener([this, self] {
            if (MissingItemData* c = self.Get()) BuyItem(*c);
        });
    }
    card->gameObject()->SetActive(true);
    card->transform()->SetAsLastSibling();
    _activeItems.emplace_back(card);
    if (MissingItemViewer* viewer = _viewer.Get()) card->Viewer = viewer->AddViewerToItem(item);
}

// The one way out for expired and claimed cards alike. The strip icon is given back before the
// card's Ref to it is cleared; a Ref left set could make a later Retire remove an icon that by
// then belongs to another card.
void MissingItemShop::Retire(MissingItemData& card) {
    if (MissingItemViewer* viewer = _viewer.Get())
        if (ItemViewerData* icon = card.Viewer.Get()) viewer->RemoveItemFromViewer(*icon);
    card.Viewer.Reset();
    card.gameObject()->SetActive(false);
    _itemPool.emplace_back(&card);
    // This shifts _activeItems, so no caller may go on iterating over it afterwards: Countdown
    // walks a copy and BuyItem breaks out at once.
    std::erase_if(_activeItems, [&](const engine::Ref<MissingItemData>& c) { return c.Get() == &card; });
}

engine::Routine MissingItemShop::Countdown() {
    for (;;) {
        std::vector<MissingItemData*> shown;
        for (const auto& c : _activeItems)
            if (MissingItemData* card = c.Get()) shown.push_back(card);
        for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
            MissingItemData* card = *it;
            card->RemainingTime -= 1;
            card->ShowTime();
            if (card->RemainingTime <= 0) Retire(*card);
        }
        co_await engine::WaitForSeconds(1);
    }
}

void MissingItemShop::BuyItem(MissingItemData& card) {
    engine::Log::Info("Покупка пропущенного яйца: " + card.itemName, this);
    std::string icon = card.icon;
    // The bar takes an Egg component, so a temporary egg is built from the template, given the
    // card's data and destroyed again, even if it had no Egg or there was no bar to take it.
    if (card.itemTemplate && card.itemTemplate->prefab) {
        std::shared_ptr<const ItemTemplate> source = card.itemTemplate;
        engine::GameObject* go = source->prefab(world(), source);
        if (auto* egg = go ? go->GetComponent<Egg>() : nullptr) {
            egg->Data = card.itemData;
            if (InventorySystem* bar = InventorySystem::Instance.Get()) bar->AddItem(egg, 1, true);
        }
        if (go) world().Destroy(go);
    }
    // The newest shown card with the same icon goes.
    for (auto it = _activeItems.rbegin(); it != _activeItems.rend(); ++it)
        if (MissingItemData* c = it->Get(); c && c->icon == icon) {
            Retire(*c);
            break;
        }
}

}  // namespace singing

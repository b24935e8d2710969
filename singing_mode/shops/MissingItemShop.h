// MissingItemShop: the shop at the end of the player's egg belt. Each own egg that rode off the
// belt unbought gets a card for 10 s; while the card lasts the egg can be claimed into the bar for
// free. A card keeps its own copy of the egg (kind, rarity, variant, template), so the belt reusing
// the egg object changes no card. The panel is open while the player stands in the shop's area.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "singing_mode/items/ItemTemplates.h"
#include "singing_mode/relay/TriggerHandlers.h"
#include "singing_mode/spawning/ConveyorManager.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

namespace singing {

class ItemViewerData;
class MissingItemViewer;

// The shop's trigger area: anything the relay passes on entering or leaving opens or closes it.
class MissingShopTriggerEvent final : public engine::Behaviour, public ITriggerEnterHandler, public ITriggerExitHandler {
public:
    static inline engine::Event<> OnMissingShopTriggerEnter;
    static inline engine::Event<> OnMissingShopTriggerExit;

    void HandleTriggerEnter(engine::Collider&) override { OnMissingShopTriggerEnter.Invoke(); }
    void HandleTriggerExit(engine::Collider&) override { OnMissingShopTriggerExit.Invoke(); }
};

// One card of the shop.
class MissingItemData final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::Image> IconBackground;
    engine::Ref<engine::Text> TimerText;
    engine::Ref<engine::Button> Button;
    engine::Ref<ItemViewerData> Viewer;  // the card's icon in the shop's strip, if it has one
    int Timer = 10;  // seconds a card lasts
    int RemainingTime = 0;
    // The card's own copy of the missed egg.
    std::shared_ptr<const ItemTemplate> itemTemplate;
    EggData itemData;
    std::string icon;
    std::string itemName;

    void Setup(const Egg& item);
    void ShowTime();
};

class MissingItemShop final : public engine::Behaviour, public IMissingItemShop {
public:
    std::function<MissingItemData*(engine::World&, engine::Transform* parent)> _missingItemPrefab;
    engine::Ref<engine::Transform> _parent;
    engine::Ref<engine::GameObject> _shopPanel;
    engine::Ref<MissingItemViewer> _viewer;  // optional icon strip

    void AddItemInShop(Egg& item) override;
    // Gives the card's egg into the bar for free and removes the newest shown card with its icon.
    void BuyItem(MissingItemData& card);
    void OpenShop();
    void CloseShop();
    const std::vector<engine::Ref<MissingItemData>>& activeItems() const noexcept { return _activeItems; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Countdown();
    void Retire(MissingItemData& card);

    std::deque<engine::Ref<MissingItemData>> _itemPool;
    std::vector<engine::Ref<MissingItemData>> _activeItems;
    engine::EventConnection enter_ = 0, exit_ = 0;
};

}  // namespace singing

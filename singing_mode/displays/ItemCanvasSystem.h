// ItemCanvasSystem: the singing mode's world texts and action button. Every frame after all
// updates it picks the texts to show (every always-visible one plus at most 20 others within 10 m
// of the player, sorted only when there are more), fills a growing pool of floating texts with them,
// and puts the action button over the nearest buyable item within 3 m: buy an egg from the belt,
// pay to skip a countdown, open a ready egg, or ask for an ad to steal a rival's egg. "Use" (E on a
// keyboard) presses the action button, "Attack" (Q) the creatures' pick-up button it lends out.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"
#include "foundation/targets/RewardTargets.h"

namespace engine {
class Input;
class Transform;
class World;
}  // namespace engine

namespace singing {

class BuyDisplay;
class IBuyable;
class IObjectTextDisplay;
class TextDisplay;

class ItemCanvasSystem final : public engine::Behaviour, public services::IItemCanvasSystem {
public:
    inline static engine::Ref<ItemCanvasSystem> Instance;

    int _maxDisplayedTexts = 20;
    float _maxDisplayDistance = 10;
    float _maxBuyDisplayDistance = 3;
    engine::Vector3 _buyDisplayOffset{0, 1, 0};
    std::function<TextDisplay*(engine::World&, engine::Transform* canvas)> _textDisplayPrefab;
    std::function<BuyDisplay*(engine::World&, engine::Transform* canvas)> _buyDisplayPrefab;
    std::function<BuyDisplay*(engine::World&, engine::Transform* canvas)> _equipDisplayPrefab;
    engine::Ref<engine::Transform> _playerTransform;
    engine::Ref<engine::Transform> _itemCanvas;        // holds the floating texts; none: this object
    engine::Ref<engine::Transform> _buyDisplayCanvas;  // screen canvas of the buttons

    void RegisterDisplay(IObjectTextDisplay* display);
    void UnregisterDisplay(IObjectTextDisplay* display);
    // The nearest buyable among this frame's chosen displays within the button's reach.
    bool TryGetNearestBuyable(IBuyable*& buyable, engine::Transform*& where) const;
    static BuyDisplay* GetEquipDisplay();
    BuyDisplay* buyDisplay() const;
    // The action button's click.
    void HandleBuy();
    // Hands a stolen egg to the player (the steal reward).
    void PickUpEgg(services::IEgg& egg) override;

    // This frame's chosen displays and the shown floating texts (for tests and tools).
    size_t chosenCount() const { return _nearestDisplays.size(); }
    const IObjectTextDisplay* chosen(size_t i) const { return _nearestDisplays[i].display; }
    std::vector<TextDisplay*> ShownTexts() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Entry {
        engine::Ref<engine::Component> component;
        IObjectTextDisplay* display = nullptr;
        float distance = 0;
        bool alwaysVisible = false;
    };
    struct TextData {
        engine::Ref<TextDisplay> textDisplay;
        IObjectTextDisplay* display = nullptr;
    };

    void UpdateNearestDisplays();
    void UpdateTextDisplay();
    void UpdateBuyDisplay();
    void OrientTextsToCamera();
    void SetDisplayText(IBuyable& buyable);

    inline static engine::Ref<BuyDisplay> _activeEquipDisplay;
    engine::Ref<BuyDisplay> _activeBuyDisplay;
    engine::Ref<engine::Component> _currentBuyable;
    std::vector<TextData> _activeTexts;
    std::vector<Entry> _allDisplays;
    std::vector<Entry> _nearestDisplays;
    engine::EventConnection enabledConnection_ = 0;
    engine::EventConnection disabledConnection_ = 0;
    engine::Input* input_ = nullptr;
    engine::ButtonId useButton_{};
    engine::ButtonId attackButton_{};
};

}  // namespace singing

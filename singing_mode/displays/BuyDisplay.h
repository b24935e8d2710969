// BuyDisplay: an action button on the screen that follows a world object (the item canvas's buy
// button, the creatures' pick-up button, a destroy zone's button). After every frame's updates it
// sits at the screen point of its target plus its offset, held on the screen at the edges.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace singing {

class BuyDisplay final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Transform> _target;
    engine::Vector3 _worldOffset{0, 0, 0};

    engine::Button* GetButton() const;
    // Stores the action and offset; the button's listeners are replaced by one that runs the action.
    void Initialize(std::function<void()> onBuyCallback, const engine::Vector3& worldOffset);
    void SetActive(bool state);
    bool IsShown() const;
    void SetCanBuy(bool canBuy);
    void SetText(std::string_view text);
    void SetTarget(engine::Transform* target) { _target = target; }
    // Presses the button as a tap would (when shown and interactable).
    void Click();

    void Awake() override;
    void LateUpdate() override;

private:
    std::function<void()> _onBuy;
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace singing

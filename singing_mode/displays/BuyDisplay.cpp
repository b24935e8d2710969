/*
 * Keeps a UI button over a world position and runs a stored action when it is pressed. Initialize
 * wires the action, SetTarget gives the object to follow, and LateUpdate places the button again
 * each time it runs. Without a target, a rect or a main camera the button stays where it was.
 */
#include "singing_mode/displays/BuyDisplay.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace singing {

engine::Button* BuyDisplay::GetButton() const { return _buyButton.Get(); }

void BuyDisplay::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

void BuyDisplay::Initialize(std::function<void()> onBuyCallback, const engine::Vector3& worldOffset) {
    _onBuy = std::move(onBuyCallback);
    _worldOffset = worldOffset;
    if (engine::Button* button = _buyButton.Get()) {
        // Clearing first keeps a repeated Initialize from running the action twice; it also drops
        // listeners that others added.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            if (_onBuy) _onBuy();
        });
    }
}

void BuyDisplay::SetActive(bool state) { gameObject()->SetActive(state); }

bool BuyDisplay::IsShown() const { return gameObject()->activeInHierarchy(); }

void BuyDisplay::SetCanBuy(bool canBuy) {
    if (engine::Button* button = _buyButton.Get()) button->interactable = canBuy;
}

void BuyDisplay::SetText(std::string_view text) {
    if (engine::Text* label = _titleText.Get()) label->SetText(text);
}

void BuyDisplay::Click() {
    engine::Button* button = _buyButton.Get();
    if (!button || !IsShown() || !button->interactable) return;
    // Going through onClick also runs listeners added through GetButton.
    button->onClick.Invoke();
}

void BuyDisplay::LateUpdate() {
    engine::Transform* target = _target.Get();
    engine::RectTransform* rect = _rectTransform.Get();
    engine::Camera* camera = engine::Camera::main(world());
    if (!target || !rect || !camera) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(target->GetPosition() + _worldOffset);
    float width = camera->pixelWidth();
    float height = camera->pixelHeight();
    // A target off the screen is held at the edge: on a 1920 wide view an x of 2100 becomes 1920.
    engine::Vector2 point{std::clamp(screen.x, 0.0f, width), std::clamp(screen.y, 0.0f, height)};
    // Behind the camera the projection mirrors: the button goes to the nearer bottom edge.
    if (screen.z < 0) point = {std::clamp(width - screen.x, 0.0f, width), 0};
    engine::RectTransform* parent = rect->parentRect();
    engine::Vector2 local = point;
    // A failed conversion leaves the button where it was; without a parent rect the screen point
    // itself is used.
    if (parent && !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, point, nullptr, local)) return;
    rect->SetAnchoredPosition(local);
}

}  // namespace singing

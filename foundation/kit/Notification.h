// Notification: one card of the notification stack: an icon and a coloured text. The card's own
// animation plays its appearance and departure and ends by calling Hide (the animation event
// "Hide"), which removes the card.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace foundation {

class Notification final : public engine::Behaviour {
public:
    static constexpr const char* kHideEvent = "Hide";  // animation event that ends the card

    engine::Ref<engine::Image> _iconMessage;
    engine::Ref<engine::Text> _message;

    // The icon's sprite, then the text's colour, then the text.
    void SetData(const std::string& message, const std::string& icon, const engine::Color& color);
    // Destroys the card's object.
    void Hide();

    // Listens for the "Hide" event of the animator on the card's object.
    void Awake() override;
};

}  // namespace foundation

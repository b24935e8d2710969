/*
 * Fills one card and destroys it when its animation reports the end. The card keeps no timer: its
 * lifetime is the length of the animation.
 */
#include "foundation/kit/Notification.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace foundation {

void Notification::Awake() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->AddEventHandler(kHideEvent, [this](const engine::AnimationEvent&) { Hide(); }, this);
}

// A card without an image or a text takes whichever part it has.
void Notification::SetData(const std::string& message, const std::string& icon, const engine::Color& color) {
    if (engine::Image* image = _iconMessage.Get()) image->sprite = icon;
    if (engine::Text* text = _message.Get()) {
        text->color = color;
        text->SetText(message);
    }
}

// Destroys the whole card object, not just this component, so nothing may use the card afterwards.
void Notification::Hide() { world().Destroy(gameObject()); }

}  // namespace foundation

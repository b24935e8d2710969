// SettingsAfterClicking: a button's after-effect: recolours its picture, shows an object (a tick,
// a "done" panel) and, for the offline singing mode's button, reports that mode to analytics.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace foundation {

class SettingsAfterClicking final : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _mainImage;         // recoloured on click; may be empty
    engine::Color _mainImageColor = engine::Color::White();
    engine::Ref<engine::GameObject> _turnOffObject;  // activated on click; may be empty
    bool isSingsOffline = false;                     // sends "Game_SingsOffline" on click

    // Bound to the button.
    void Action();
};

}  // namespace foundation

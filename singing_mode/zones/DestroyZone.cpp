/*
 * Lighting the zone points the display at this object and writes the price on it; a press destroys
 * the object.
 */
#include "singing_mode/zones/DestroyZone.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "singing_mode/displays/BuyDisplay.h"

namespace singing {

void DestroyZone::ActivateZone(engine::Transform& player) {
    BaseInteractionZone::ActivateZone(player);
    // The base may have declined, and a display shared with the lit zone must then stay as it is.
    if (currentActiveZone.Get() != this) return;
    if (BuyDisplay* display = _display.Get()) {
        display->SetTarget(transform());
        display->_worldOffset = _displayOffset;
        display->SetText(std::to_string(_price));
    }
}

void DestroyZone::OnActionButtonClick() {
    DeactivateZone();
    world().Destroy(gameObject());
}

}  // namespace singing

/*
 * Passes the panel's camera sensitivity to the creature-mode character, or drops it when none is
 * set.
 */
#include "foundation/creature_kit/Settings_Zumbrel.h"

#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"

namespace foundation {

void Settings_Zumbrel::ApplySensitivity(float sensitivity) {
    if (auto* character = _playerCharacteristics.Get()) character->CAMERA_SENSITIVITY = sensitivity;
}

}  // namespace foundation

/*
 * Hands the camera sensitivity to the creature scenes' player character, if one is set.
 */
#include "foundation/Settings_Zumbrel.h"

#include "zumbrel_mode/PlayerCharacteristic_Zumbrel.h"

namespace foundation {

void Settings_Zumbrel::ApplySensitivity(float sensitivity) {
    if (auto* character = _playerCharacteristics.Get()) character->CAMERA_SENSITIVITY = sensitivity;
}

}  // namespace foundation

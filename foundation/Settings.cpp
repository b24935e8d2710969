/*
 * Copies the camera sensitivity to the hub character and the creature character, each only when
 * its reference is set; both may get it.
 */
#include "foundation/Settings.h"

#include "hub_character/PlayerCharacteristic.h"
#include "zumbrel_mode/PlayerCharacteristic_Zumbrel.h"

namespace foundation {

void Settings::ApplySensitivity(float sensitivity) {
    if (auto* hubCharacter = _playerCharacteristics.Get()) hubCharacter->CAMERA_SENSITIVITY = sensitivity;
    if (auto* creatureCharacter = _playerCharacteristics_Zumbrel.Get()) creatureCharacter->CAMERA_SENSITIVITY = sensitivity;
}

}  // namespace foundation

/*
 * Writes one sensitivity to both kinds of character; each reference is tested separately, so an
 * absent one does not keep the other from its value.
 */
#include "foundation/kit/Settings.h"

#include "foundation/kit/PlayerCharacteristic.h"
#include "foundation/kit/PlayerCharacteristic_Zumbrel.h"

namespace foundation {

void Settings::ApplySensitivity(float sensitivity) {
    if (auto* hubCharacter = _playerCharacteristics.Get()) hubCharacter->CAMERA_SENSITIVITY = sensitivity;
    if (auto* creatureCharacter = _playerCharacteristics_Zumbrel.Get()) creatureCharacter->CAMERA_SENSITIVITY = sensitivity;
}

}  // namespace foundation

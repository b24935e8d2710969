// Settings_Zumbrel: the settings panel of the creature scenes (see SettingsPanel). The camera
// sensitivity goes to the creature-mode character; without one set, only the sound is applied.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/kit/SettingsPanel.h"

namespace zumbrel {
class PlayerCharacteristic_Zumbrel;
}

namespace foundation {

class Settings_Zumbrel final : public SettingsPanel {
public:
    engine::Ref<zumbrel::PlayerCharacteristic_Zumbrel> _playerCharacteristics;

protected:
    void ApplySensitivity(float sensitivity) override;
};

}  // namespace foundation

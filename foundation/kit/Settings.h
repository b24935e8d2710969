// Settings: the settings panel of the hub-era scenes (see SettingsPanel). The camera sensitivity
// goes to the hub character and, in scenes that also hold one, to the creature-mode character;
// either may be absent.
#pragma once

#include "engine/core/Ref.h"
#include "foundation/kit/SettingsPanel.h"

namespace hub {
class PlayerCharacteristic;
}
namespace zumbrel {
class PlayerCharacteristic_Zumbrel;
}

namespace foundation {

class Settings final : public SettingsPanel {
public:
    engine::Ref<hub::PlayerCharacteristic> _playerCharacteristics;
    engine::Ref<zumbrel::PlayerCharacteristic_Zumbrel> _playerCharacteristics_Zumbrel;

protected:
    void ApplySensitivity(float sensitivity) override;
};

}  // namespace foundation

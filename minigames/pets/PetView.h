// One entry of the pet inventory's list: the pet's picture, its rarity colour, and a background
// that tells equipped pets apart. Its button shows the pet in the detail panel.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/save/SaveRecords.h"
#include "foundation/wallets/Pet.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace minigames {

class PetView : public engine::Behaviour {
public:
    uint32_t petInSave = 0;  // runtime id of the record shown
    PetPtr pet;
    engine::Ref<engine::Image> _petIcon;
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Text> _petMainAttribute;
    engine::Ref<engine::Image> _rareIndicator;
    engine::Color _equipedColor{0.36f, 0.8f, 0.45f, 1};
    engine::Color _takeOffColor{0.25f, 0.27f, 0.35f, 1};

    void SetData(const YG::PetInSave& record);
    // The entry's button: the detail panel shows this record.
    void ShowInfo();
};

}  // namespace minigames

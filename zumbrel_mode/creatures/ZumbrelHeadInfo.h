// ZumbrelHeadInfo: the label over a creature: its name, its rarity in the rarity's colour, its
// income ("$7/sec", or the diamond sprite and "10/hour" for a diamond creature) and its price.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class TextMesh3D;
}

namespace zumbrel {

class ZumbrelHeadInfo final : public engine::Behaviour {
public:
    ZumbrelPtr zumbrel;
    engine::Ref<engine::TextMesh3D> _zumbrelNameView;
    engine::Ref<engine::TextMesh3D> _rareView;
    engine::Ref<engine::TextMesh3D> _incomeView;
    engine::Ref<engine::TextMesh3D> _priceView;

    void Init(ZumbrelPtr definition);
    void UpdateDisplay();
};

}  // namespace zumbrel

// BonusView: the icon of one active bonus, its fill growing as its time runs out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/hide_and_seek/Bonus.h"

namespace engine {
class Image;
}

namespace minigames {

class BonusView : public engine::Behaviour {
public:
    Bonus bonus;
    float remainingTime = 0;  // seconds
    engine::Ref<engine::Image> _iconImage;
    engine::Ref<engine::Image> _fillImage;

    void SetData(const Bonus& data);
    // Fill = the share of the time gone.
    void UpdateView();
};

}  // namespace minigames

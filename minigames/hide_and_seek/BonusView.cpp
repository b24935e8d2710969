/*
 * Fills one bonus view with its data and draws the time gone.
 */
#include "minigames/hide_and_seek/BonusView.h"

#include "engine/ui/Image.h"

namespace minigames {

void BonusView::SetData(const Bonus& data) {
    bonus = data;
    remainingTime = data.timeAction;
    if (engine::Image* icon = _iconImage.Get()) icon->sprite = data.icon;
}

void BonusView::UpdateView() {
    // With 4 of 10 s left the fill is 0.6; a length of 0 shows full instead of dividing by zero.
    if (engine::Image* fill = _fillImage.Get())
        fill->SetFillAmount(bonus.timeAction > 0 ? 1 - remainingTime / bonus.timeAction : 1);
}

}  // namespace minigames

/*
 * Fills a reward card and turns its button press into a claim. UpdateView stores the day that
 * Action later passes to DailyReward, so it has to run before a click can claim the right day.
 */
#include "hub_world/rewards/DailyRewardView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hub_world/rewards/DailyReward.h"

namespace hub {

void DailyRewardView::Awake() {
    if (!button) button = gameObject()->GetComponent<engine::Button>();
    if (engine::Button* b = button.Get()) {
        // The listener keeps a Ref and resolves it at click time instead of capturing a raw
        // pointer to the view.
        engine::Ref<DailyRewardView> self = this;
        b->onClick.AddListener([self] {
            if (DailyRewardView* view = self.Get()) view->Action();
        });
    }
}

void DailyRewardView::UpdateView(bool canAcceptReward, bool isAcceptReward, int dayIndex, const std::string& icon,
                                 const std::string& amount) {
    // Index 0 becomes day 1, the numbering ClaimReward expects.
    day = dayIndex + 1;
    if (engine::Button* b = button.Get()) b->interactable = canAcceptReward && !isAcceptReward;
    if (engine::Image* image = mainRewardIcon.Get()) image->sprite = icon;
    if (engine::Text* text = amountView.Get()) text->SetText(amount);
    for (const auto& o : _offObjectWithAccept)
        if (engine::GameObject* go = o.Get()) go->SetActive(!isAcceptReward);
}

void DailyRewardView::Action() {
    if (DailyReward* reward = DailyReward::instance.Get()) reward->ClaimReward(day);
}

}  // namespace hub

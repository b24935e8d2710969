/*
 * Turns a click on the present's button into a request for a rewarded ad. Action ends with that
 * request and grants nothing itself.
 */
#include "foundation/kit/PresentView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/targets/RewardTargets.h"

namespace foundation {

void PresentView::Start() {
    if (!_button) _button = GetComponent<engine::Button>();
    // The listener holds a Ref instead of a bare this, so a click that comes after the view is
    // gone does nothing.
    if (engine::Button* button = _button.Get())
        button->onClick.AddListener([self = engine::Ref<PresentView>(this)] {
            if (PresentView* view = self.Get()) view->Action();
        });
}

void PresentView::Action() {
    // canAsk is tested before it is called, because calling an empty std::function throws.
    if (!isUnlock || (canAsk && !canAsk())) return;
    if (auto* ads = services::FindInScene<services::IRewardedAd>(world()))
        ads->MyRewardAdvShow(rewardId);
    else
        engine::Log::Warning("No rewarded-ad service: nothing was asked for " + rewardId, this);
}

void PresentView::Used() {
    if (engine::Button* button = _button.Get()) button->interactable = false;
}

void PresentView::Unlock() {
    isUnlock = true;
    if (engine::GameObject* overlay = _lockedOverlay.Get()) overlay->SetActive(false);
}

}  // namespace foundation

#include "foundation/kit/PresentView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/targets/RewardRequests.h"

namespace foundation {

void PresentView::Start() {
    if (engine::Button* button = _button.Get())
        button->onClick.AddListener([self = engine::Ref<PresentView>(this)] {
            if (PresentView* view = self.Get()) view->Action();
        });
}

void PresentView::Action() {
    if (isUnlock) RequestRewardedAd(rewardId);
}

void PresentView::Used() {
    if (engine::Button* button = _button.Get()) button->interactable = false;
}

void PresentView::Unlock() {
    isUnlock = true;
    if (engine::GameObject* overlay = _lockedOverlay.Get()) overlay->SetActive(false);
}

}  // namespace foundation

/*
 * Ties a present button to the scene's rewarded ad: a press runs Action, which asks the ad service
 * for rewardId unless the lock or canAsk holds it back.
 */
#include "foundation/creature_kit/PresentsView_Drevik.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "foundation/targets/RewardTargets.h"

namespace foundation {

void PresentsView_Drevik::Awake() {
    if (!_button) _button = GetComponent<engine::Button>();
    engine::Ref<PresentsView_Drevik> self = this;
    if (engine::Button* button = _button.Get())
        button->onClick.AddListener([self] {
            // The view is looked up through the Ref at each press, so an empty Ref makes the press
            // do nothing.
            if (PresentsView_Drevik* view = self.Get()) view->Action();
        });
}

void PresentsView_Drevik::Action() {
    if (!isUnlock) return;
    // An empty canAsk vetoes nothing; only a set one that returns false stops the request.
    if (canAsk && !canAsk()) return;
    if (services::IRewardedAd* ads = services::FindInScene<services::IRewardedAd>(world()))
        ads->MyRewardAdvShow(rewardId);
    else
        engine::Log::Warning("[PresentsView_Drevik] The scene has no rewarded-ad service", this);
}

void PresentsView_Drevik::Used() {
    if (engine::Button* button = _button.Get()) button->interactable = false;
}

void PresentsView_Drevik::Unlock() {
    isUnlock = true;
    if (engine::GameObject* overlay = _lockedOverlay.Get()) overlay->SetActive(false);
}

}  // namespace foundation

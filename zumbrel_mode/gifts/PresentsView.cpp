#include "zumbrel_mode/gifts/PresentsView.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/targets/TargetRef.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/creatures/ZumbrelManager.h"
#include "zumbrel_mode/stands/BuyZumbrel.h"

namespace zumbrel {

void PresentsView::Start() {
    if (!zumbrel) return;
    if (engine::Image* icon = _icon.Get()) icon->sprite = zumbrel->icon;
    if (engine::Text* rare = _rare.Get()) {
        rare->SetText(ZumbrelManager::GetRareName(zumbrel->rare));
        rare->color = ZumbrelManager::GetRareColor(zumbrel->rare);
    }
}

void PresentsView::Unlock() {
    isUnlock = true;
    if (engine::GameObject* overlay = _lockedOverlay.Get()) overlay->SetActive(false);
}

void PresentsView::Used() {
    if (engine::Button* button = _button.Get()) button->interactable = false;
}

void PresentsView::Action() {
    if (!isUnlock) return;
    Base_Zumbrel* base = BuyZumbrel::RealPlayerBase();
    if (!base || !base->GetFreeZumbrelPoint()) return;  // a full base shows its notice
    if (auto* ads = services::FindInScene<services::IRewardedAd>(world())) ads->MyRewardAdvShow(rewardId);
}

}  // namespace zumbrel

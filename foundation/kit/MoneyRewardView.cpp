#include "foundation/kit/MoneyRewardView.h"

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "foundation/texts/TextUtility.h"

namespace foundation {

void MoneyRewardView::Awake() {
    _animator = GetComponent<engine::Animator>();
    if (engine::Animator* animator = _animator.Get())
        animator->AddEventHandler(kHideEvent, [this](const engine::AnimationEvent&) { HideText(); }, this);
}

void MoneyRewardView::SetData(int32_t value) {
    engine::Text* text = _value.Get();
    if (text) text->gameObject()->SetActive(true);
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kShowTrigger);
    if (text)
        text->SetText("<color=white>+</color><color=green>" + std::to_string(value) + "</color>" +
                      text::TextToSprite("\U0001F601"));
    // A later gain keeps the popup up for its own 1.5 s.
    hideIn_ = HIDE_SECONDS;
}

void MoneyRewardView::Update() {
    if (hideIn_ <= 0) return;
    hideIn_ -= Time().deltaTime;
    if (hideIn_ > 0) return;
    if (engine::Animator* animator = _animator.Get()) {
        // A "Show" of a gain that came while the popup was up is spent: the popup is up already.
        animator->ResetTrigger(kShowTrigger);
        animator->SetTrigger(kHideTrigger);
    }
}

void MoneyRewardView::HideText() {
    if (engine::Text* text = _value.Get()) text->gameObject()->SetActive(false);
}

}  // namespace foundation

/*
 * Drives a notice line through two animator triggers and the enabled flag of its text. Showing
 * sets both at once. Hiding takes two steps: StartHide only sets the trigger, and the text goes
 * off when the animation event reaches Hide.
 */
#include "foundation/kit/MessageView.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace foundation {

void MessageView::Awake() {
    _textView = GetComponent<engine::Text>();
    _animator = GetComponent<engine::Animator>();
    // Only a warning: the other methods test each reference, so a view with just one of the two
    // still does that half.
    if (!_textView || !_animator) engine::Log::Warning("[MessageView] The view needs a text and an animator on its object", this);
    if (engine::Animator* animator = _animator.Get())
        animator->AddEventHandler(kHideEvent, [this](const engine::AnimationEvent&) { Hide(); }, this);
}

engine::Text* MessageView::textView() const { return _textView.Get(); }

// Show(0) starts no timer of its own, so the line stays until something else hides it.
void MessageView::Show(float seconds) {
    if (seconds > 0)
        StartCoroutine(ShowTimer(seconds));
    else
        StartShow();
}

engine::Routine MessageView::ShowTimer(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    StartHide();
}

void MessageView::StartShow() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kShowTrigger);
    if (engine::Text* text = _textView.Get()) text->SetEnabled(true);
}

void MessageView::SetMessage(const std::string& message) {
    if (engine::Text* text = _textView.Get()) text->SetText(message);
}

void MessageView::StartHide() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(kHideTrigger);
}

void MessageView::Hide() {
    if (engine::Text* text = _textView.Get()) text->SetEnabled(false);
}

}  // namespace foundation

/*
 * Links the platform's review facade to a prompt in the scene. While enabled it listens for ready
 * save data, which refreshes the prompt, and for the result of a review, which may pay through the
 * subclass's PayReward. Showing and hiding happen only through the two availability events.
 */
#include "services/rewards/ReviewPrompt.h"

#include "engine/core/World.h"
#include "engine/platform/ReviewFacade.h"
#include "foundation/save/YG2.h"

namespace services {

// The prompt starts hidden and stays so until UpdateData finds a review allowed.
void ReviewPrompt::Awake() { ReviewNotAvailable.Invoke(); }

void ReviewPrompt::OnEnable() {
    const engine::Ref<ReviewPrompt> self(this);
    dataConnection_ = YG::YG2::onDataReady.Subscribe([self] {
        if (ReviewPrompt* prompt = self.Get()) prompt->UpdateData();
    });
    sentConnection_ = world().GetSystem<engine::ReviewFacade>().onReviewSent.Subscribe([self](bool sent) {
        if (ReviewPrompt* prompt = self.Get()) prompt->ReviewSent(sent);
    });
    // The data may have become ready before this subscription, in which case the event alone could
    // not be relied on to refresh the prompt.
    if (YG::YG2::isDataReady) UpdateData();
    if (updateDataOnEnable) UpdateData();
}

void ReviewPrompt::OnDisable() {
    YG::YG2::onDataReady.Unsubscribe(dataConnection_);
    world().GetSystem<engine::ReviewFacade>().onReviewSent.Unsubscribe(sentConnection_);
    // Both handles are reset, so none from an earlier enabling is kept; OnEnable subscribes anew.
    dataConnection_ = sentConnection_ = 0;
}

void ReviewPrompt::UpdateData() {
    if (world().GetSystem<engine::ReviewFacade>().reviewCanShow)
        ReviewAvailable.Invoke();
    else
        ReviewNotAvailable.Invoke();
}

void ReviewPrompt::ReviewSent(bool sent) {
    if (sent) PayReward();
    ReviewNotAvailable.Invoke();
}

void ReviewPrompt::AskForReview() {
    ReviewNotAvailable.Invoke();
    engine::ReviewFacade& facade = world().GetSystem<engine::ReviewFacade>();
    // Cleared before the dialog is requested, so an UpdateData that runs meanwhile finds no review
    // allowed and keeps the prompt hidden.
    facade.reviewCanShow = false;
    facade.ReviewShow();
}

}  // namespace services

/*
 * Logs the review dialog and, when the settings hold an answer, queues the report that a later
 * start of frame sends out.
 */
#include "engine/platform/ReviewFacade.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void ReviewFacade::SetSettings(const Settings& settings) {
    settings_ = settings;
    reviewCanShow = settings.reviewAllowed;
}

void ReviewFacade::ReviewShow() {
    ++dialogs_;
    Log::Info("Review");
    if (!settings_.sentAnswer) return;
    // The answer is copied now, so later settings do not change a pending report.
    answers_.Post(world().time().realtimeSinceStartup + settings_.answerDelaySeconds,
                  [this, sent = *settings_.sentAnswer] { onReviewSent.Invoke(sent); });
}

void ReviewFacade::OnFrameBegin() { answers_.RunDue(world().time().realtimeSinceStartup); }

}  // namespace engine

// The review side of the web-games platform facade, answered locally: whether the platform allows
// a review prompt now, the platform's review dialog (it shows nothing here and logs "Review"), and
// the review-sent report that may follow the dialog. By default reviews are not allowed and no
// report ever comes; tests and --device steer both.
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/platform/DelayedAnswers.h"

namespace engine {

class ReviewFacade final : public WorldSystem {
public:
    struct Settings {
        bool reviewAllowed = false;          // the start value of reviewCanShow
        std::optional<bool> sentAnswer;      // set: the dialog reports "sent" with this value
        double answerDelaySeconds = 1.0;     // real seconds from the dialog to the report
    };

    explicit ReviewFacade(World& world) : WorldSystem(world) {}

    Settings& settings() noexcept { return settings_; }
    // Replaces the settings and sets reviewCanShow to their reviewAllowed.
    void SetSettings(const Settings& settings);

    // The platform allows a review prompt now; the game clears it when it asks for the dialog.
    bool reviewCanShow = false;
    // The platform's report after its dialog: whether a review was sent.
    Event<bool> onReviewSent;

    // The platform's review dialog: logs "Review"; the report follows when the settings have one.
    void ReviewShow();
    int dialogs() const noexcept { return dialogs_; }

    void OnFrameBegin() override;

private:
    Settings settings_;
    DelayedAnswers answers_;
    int dialogs_ = 0;
};

}  // namespace engine

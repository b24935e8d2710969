// ReviewPrompt: a prompt that invites the player to review the game, shown or hidden by the
// platform facade's review-allowed flag, and a reward when the facade reports a sent review. The
// hub's ReviewManager and the facade's own ReviewYG differ only in what they pay.
//
// ReviewAvailable and ReviewNotAvailable show and hide the prompt (the scene binds them);
// ReviewSuccess and ReviewFailed are never raised.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace services {

class ReviewPrompt : public engine::Behaviour {
public:
    bool updateDataOnEnable = false;  // refresh the prompt whenever the component is enabled

    engine::Event<> ReviewAvailable;
    engine::Event<> ReviewNotAvailable;
    engine::Event<> ReviewSuccess;
    engine::Event<> ReviewFailed;

    // Raises ReviewAvailable when the facade allows a review, else ReviewNotAvailable.
    void UpdateData();
    // The facade's report: a sent review pays the reward; the prompt is hidden either way.
    void ReviewSent(bool sent);
    // The prompt's button: hides the prompt, clears the facade's flag and asks for its dialog.
    void AskForReview();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void PayReward() = 0;

private:
    engine::EventConnection dataConnection_ = 0;
    engine::EventConnection sentConnection_ = 0;
};

}  // namespace services

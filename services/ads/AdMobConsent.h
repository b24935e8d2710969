// AdMobConsent: gathers the user's consent to ads through the ad network's consent component, on
// the ad service's own object. The ad service asks it once at start-up and requests ads only
// while it allows them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AdConsent;
}

namespace services {

class AdMobConsent final : public engine::Behaviour {
public:
    // Called once with the error text of the gathering, or none when all went well.
    using Callback = std::function<void(std::optional<std::string> error)>;

    // Seconds one gathering may wait for the consent component (at least 0.1 s is used).
    float timeoutSec = 5;

    // The consent component allows ads to be requested now.
    bool CanRequestAds() const;
    // The consent form is on screen, waiting for the player's answer.
    bool IsFormShowing() const;

    // Calls onComplete with none at once (within the call) when ads may already be requested;
    // otherwise starts the gathering (Run), which calls it when it ends.
    void GatherConsent(Callback onComplete);

    // The gathering: one frame, then the consent-information update and, when the status asks for
    // it, the consent form, for at most timeoutSec real seconds ("timeout" when it ran out while
    // ads still may not be requested). Ends by calling the callback once.
    engine::Routine Run(Callback onComplete);

    // Forgets the stored consent (the QA console's reset).
    void ResetConsent();

private:
    engine::AdConsent& Consent() const;
};

}  // namespace services

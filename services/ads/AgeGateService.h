// AgeGateService: asks the player for an age group once. When its scene starts, asks by making the
// popup from its template unless the scene does not require the question or an answer is stored.
// The popup's buttons are ordinary interface buttons; no further object is needed for taps.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace services {

class AgeGateService final : public engine::Behaviour {
public:
    bool requireAgeGate = false;  // this scene asks at all
    engine::Prefab popupPrefab;   // makes the popup (an object with AgeGatePopup)

    // The popup made at this start, or none.
    engine::Ref<engine::GameObject> popup() const { return popup_; }

    void Start() override;

private:
    engine::Ref<engine::GameObject> popup_;
};

}  // namespace services

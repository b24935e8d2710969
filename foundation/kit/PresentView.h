// PresentView: one button of a chain of free presents. Once unlocked, a tap asks for a rewarded
// ad under its reward id; when the reward arrives, the chain's keeper (PresentsChain) marks it
// used and unlocks the next. Each mode's presents (the hub's coins, the Drevik cases, ...) are
// this button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace foundation {

class PresentView : public engine::Behaviour {
public:
    int id = 0;                                   // the present's place in its chain (informational)
    std::string rewardId;                         // the reward asked for ("freeDefault_0", ...)
    engine::Ref<engine::GameObject> _lockedOverlay;  // drawn over a locked present
    engine::Ref<engine::Button> _button;          // its click runs Action; unset: the one on this object
    bool isUnlock = false;                        // the present may be taken
    // A mode may say when a present must not ask for an ad now, so nobody watches an ad for a
    // reward that would be refused. None: always.
    std::function<bool()> canAsk;

    // The button's click: asks the rewarded-ad service for the reward's ad when unlocked (and the
    // mode allows it now); a locked present does nothing. A mode's present may ask for more before
    // the ad (a free slot for a creature).
    virtual void Action();
    // The button is no longer interactable (overlay and isUnlock stay as they are).
    void Used();
    // Sets isUnlock and hides the overlay.
    void Unlock();

    void Start() override;
};

}  // namespace foundation

// PresentsView_Drevik: one free-present button of a creature scene's chain (the tower's pet cases,
// the singing mode's eggs). An unlocked present asks the rewarded-ad service for its reward id;
// a locked one does nothing. `Used` only greys the button out; `Unlock` lifts the lock overlay.
// A scene may also say when a present must not ask for an ad now (`canAsk`), so nobody watches an
// ad for a reward that would be refused.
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

class PresentsView_Drevik : public engine::Behaviour {
public:
    int id = 0;
    std::string rewardId;
    engine::Ref<engine::GameObject> _lockedOverlay;
    engine::Ref<engine::Button> _button;  // on the same object when not set
    bool isUnlock = false;
    std::function<bool()> canAsk;  // none: always

    void Action();
    void Used();
    void Unlock();

    void Awake() override;
};

}  // namespace foundation

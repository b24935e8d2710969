// DanceTrigger: the dance floor. Every character on it dances (and its dancing feeds an active
// dance quest); for the real player the hub music also switches to the dance track while he is on
// it, and back to the hub's own tune when he leaves.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class DanceTrigger final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    static void SetDancing(engine::Collider& other, bool state);
};

}  // namespace hub

// FootballTrigger: the football pitch. While the real player stands on it the combat's kick button
// shows; bots change nothing.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class FootballTrigger final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace hub

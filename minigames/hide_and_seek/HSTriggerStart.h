// HSTriggerStart: the lobby's start pad. The real player stepping on it while no game runs opens
// the role page; stepping off closes it, game or not. Bots change nothing.
#pragma once

#include "engine/core/Component.h"

namespace minigames {

class HSTriggerStart : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace minigames

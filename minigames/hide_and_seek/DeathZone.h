// DeathZone: the zone's own trigger. The real hider leaving it during a game starts the 5 s
// out-of-zone countdown (which ends the game); coming back in stops it. Bots and seekers are
// never affected, and in the lobby nothing starts.
#pragma once

#include "engine/core/Component.h"

namespace minigames {

class DeathZone : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace minigames

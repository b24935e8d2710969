// AggroTrigger: the volume round a guard's zone. A collider tagged `playerTag` entering it sets
// the guard on the player; leaving it calls the guard off.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class ZumbrelGuardBot;

class AggroTrigger : public engine::Behaviour {
public:
    engine::Ref<ZumbrelGuardBot> guardBot;
    std::string playerTag = "Player";

    void SetAggroManual(bool aggro);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The real player's own body (bots and their catch volumes change nothing).
    bool IsPlayer(const engine::Collider& other) const;
};

}  // namespace minigames

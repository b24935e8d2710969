// OpenBonusShop: the shop volume of the lobby. The real player standing in it sees the bonus
// shop page; bots change nothing.
#pragma once

#include "engine/core/Component.h"

namespace minigames {

class OpenBonusShop : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace minigames

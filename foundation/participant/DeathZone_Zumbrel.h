// A volume the real player falls out of the world through: entering or leaving it returns the
// player to its spawn point. Bots pass through it.
#pragma once

#include "engine/core/Component.h"

namespace zumbrel {

class DeathZone_Zumbrel : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace zumbrel

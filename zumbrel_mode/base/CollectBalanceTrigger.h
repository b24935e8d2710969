// CollectBalanceTrigger: the pad of a slot. When the real player, owner of the slot's base, steps
// on it, the slot's pile goes into the coin wallet. Nobody else collects anything.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace zumbrel {

class ZumbrelPoint;

class CollectBalanceTrigger final : public engine::Behaviour {
public:
    engine::Ref<ZumbrelPoint> zumbrelPoint;
    // Raised with the coins after each collect by the real player (the scene's coin popup).
    engine::Event<int32_t> collected;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace zumbrel

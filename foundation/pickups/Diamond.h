// Diamond: a collect-once pickup that also pays into the hub wallet once it rests (its PhysObject
// is set); touched while still in flight it is collected and pays nothing.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/pickups/HideTrigger.h"
#include "foundation/wallets/ValueType.h"

namespace foundation {

class PhysObject;

class Diamond : public HideTrigger {
public:
    int32_t amount = 1;
    ValueType valueType = ValueType::Diamond;
    engine::Ref<PhysObject> physObject;  // none: the diamond rests where the scene placed it
    engine::Prefab _pickupParticle;       // spawned where it was collected

    void Action() override;
};

}  // namespace foundation

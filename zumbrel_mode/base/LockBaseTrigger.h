// LockBaseTrigger: the lock pad of a base. Its owner stepping on it locks the base; anyone else
// changes nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace zumbrel {

class Base_Zumbrel;

class LockBaseTrigger final : public engine::Behaviour {
public:
    engine::Ref<Base_Zumbrel> _mainBase;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace zumbrel

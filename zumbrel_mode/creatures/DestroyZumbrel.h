// DestroyZumbrel: a zone that removes stray creatures: one with neither an owner nor a slot that
// enters it is destroyed.
#pragma once

#include "engine/core/Component.h"

namespace zumbrel {

class DestroyZumbrel final : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace zumbrel

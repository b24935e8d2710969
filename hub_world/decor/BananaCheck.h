// BananaCheck: a hub object (the crates in the bicycle's way) that is gone for a player who owns
// the bicycle.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class BananaCheck final : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace hub

// MathCore: an empty component on its own object in the hub; no state, no behaviour.
#pragma once

#include "engine/core/Component.h"

namespace hub {

class MathCore final : public engine::Component {};

}  // namespace hub

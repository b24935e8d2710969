// RainbowText: the rainbow colour cycle on the interface text of its object.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "hub_world/decor/RainbowColor.h"

namespace hub {

class RainbowText final : public RainbowColor {
protected:
    engine::Graphic* FindTarget() const override { return GetComponent<engine::Text>(); }
};

}  // namespace hub

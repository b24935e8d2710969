// RainbowImage: the rainbow colour cycle on the interface image of its object.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "hub_world/decor/RainbowColor.h"

namespace hub {

class RainbowImage final : public RainbowColor {
protected:
    engine::Graphic* FindTarget() const override { return GetComponent<engine::Image>(); }
};

}  // namespace hub

// RainbowColor: runs the colour of an interface graphic on its object round the hue circle,
// `cycleSpeed` turns a second, at the given saturation and brightness. Without its graphic on the
// object it warns once and switches itself off. RainbowImage and RainbowText say which graphic.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Graphic;
}

namespace hub {

class RainbowColor : public engine::Behaviour {
public:
    float cycleSpeed = 1;  // turns of the circle a second
    float saturation = 1;
    float value = 1;
    engine::Ref<engine::Graphic> targetImage;  // found on its object when it starts
    float hue = 0;         // 0 to 1

    // The hue a frame of `frameTime` later: a hue run past 1 comes back once.
    static float NextHue(float hue, float frameTime, float cycleSpeed);

    void Start() override;
    void Update() override;

protected:
    virtual engine::Graphic* FindTarget() const = 0;
};

}  // namespace hub

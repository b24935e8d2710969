/*
 * Advances the hue by frame time and writes the resulting colour to the graphic that the
 * subclass's FindTarget gave at start.
 */
#include "hub_world/decor/RainbowColor.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ColorHsv.h"
#include "engine/ui/Graphic.h"

namespace hub {

float RainbowColor::NextHue(float hue, float frameTime, float cycleSpeed) {
    hue += frameTime * cycleSpeed;
    // Takes off one turn at most: 0.95 plus 0.1 gives 1.05, which becomes 0.05.
    if (hue > 1) hue -= 1;
    return hue;
}

void RainbowColor::Start() {
    targetImage = FindTarget();
    if (targetImage) return;
    engine::Log::Warning("ColorCycler: Нет компонента Image на этом объекте!", this);
    SetEnabled(false);
}

void RainbowColor::Update() {
    hue = NextHue(hue, Time().deltaTime, cycleSpeed);
    if (engine::Graphic* target = targetImage.Get()) target->color = engine::HSVToRGB(hue, saturation, value);
}

}  // namespace hub

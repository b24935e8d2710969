/*
 * Copies the outline settings to the text once, in Awake, so later changes to these fields do not
 * reach it.
 */
#include "foundation/kit/SetOtuline.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace foundation {
namespace {

// Clamps, then snaps to a multiple of 1/255: 0.5 becomes 127.5, rounds to 128 and returns about
// 0.502.
float To8Bit(float channel) { return std::round(engine::math::Clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f; }

}  // namespace

void SetOtuline::Awake() {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Warning("[SetOtuline] No text on the object; no outline is set", this);
        return;
    }
    text->outlineWidth = otulineWidth;
    text->outlineColor = engine::Color{To8Bit(color.r), To8Bit(color.g), To8Bit(color.b), To8Bit(color.a)};
}

}  // namespace foundation

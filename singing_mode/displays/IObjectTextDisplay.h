// IObjectTextDisplay: anything of the singing mode's world that offers a floating text (eggs,
// creatures, the billboard). The item canvas shows it over the object while it is registered
// through TextDisplayEvents.
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace singing {

class IObjectTextDisplay {
public:
    virtual ~IObjectTextDisplay() = default;
    // The text to show (rich text with style tags allowed).
    virtual std::string GetTextOnDisplay() const = 0;
    // Offset of the text from the object's position, metres.
    virtual engine::Vector3 DisplayOffset() const = 0;
    // Shown whatever the distance.
    virtual bool IsAlwaysVisible() const { return false; }
    // The text turns to the camera.
    virtual bool ShouldOrientToCamera() const { return true; }
};

}  // namespace singing

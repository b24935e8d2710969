// Extra movement a character gets beyond its defaults (set per character in its prefab).
#pragma once

namespace hub {

struct AdditionalAttributes {
    float speed = 0;  // added to the default move speed
    float jump = 0;   // added to the default jump strength
};

}  // namespace hub

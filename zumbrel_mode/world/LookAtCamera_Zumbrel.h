// LookAtCamera_Zumbrel: the creature scenes' label turner: it faces the main camera as
// LookAtCamera does, and each locked axis keeps the label's own angle about it (locking x and z
// keeps a sign upright while it turns about the vertical).
#pragma once

#include "foundation/controls/LookAtCamera.h"

namespace zumbrel {

class LookAtCamera_Zumbrel final : public foundation::LookAtCamera {
public:
    bool lockX = false;
    bool lockY = false;
    bool lockZ = false;

    void Update() override;
};

}  // namespace zumbrel

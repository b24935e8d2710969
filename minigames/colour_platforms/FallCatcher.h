// FallCatcher: the volume under the coloured grid. A character falling into it (through a vanished
// tile or off an edge) is sent back to the spawn area.
#pragma once

#include "engine/core/Component.h"

namespace minigames {

class FallCatcher : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace minigames

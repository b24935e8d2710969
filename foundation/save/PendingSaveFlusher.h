// PendingSaveFlusher: the facade's persistent object ("YG2") carries it. When the application is
// sent to the background or quits, a save that YG2 deferred is written at once: the process may
// not come back.
#pragma once

#include "engine/core/Component.h"

namespace YG {

class PendingSaveFlusher final : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace YG

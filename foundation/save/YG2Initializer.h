// YG2Initializer: the loader of the player's stored record. The first one created in a run
// replaces the fresh record of the start-up by the stored one (or keeps defaults when nothing
// readable is stored); later ones, such as the same scene entered again, leave the live record as
// it is, so changes not yet written are never replaced by an older stored text.
#pragma once

#include "engine/core/Component.h"

namespace YG {

class YG2Initializer final : public engine::Behaviour {
public:
    // Runs Init when the object is created.
    void Awake() override;
    // Loads the stored record, once per run.
    void Init();
};

}  // namespace YG

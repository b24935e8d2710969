// PetCase: a paid pet case standing in the tower. The real player walking into it opens it; bots
// never do.
#pragma once

#include "engine/core/Component.h"
#include "minigames/drevik/PetCollection.h"

namespace minigames {

class PetCase : public engine::Behaviour {
public:
    PetCollectionPtr petCollection;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace minigames

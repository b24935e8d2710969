// Checkpoint: a place along a course. The first player to enter it (the real player or a bot)
// completes it: the flag turns green, the checkpoint sound plays and that player respawns here from
// now on; the course's progress follows the real player alone. A checkpoint reached by a bot
// first still counts for the real player when they arrive.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hub {

class Flag;
class Player;

class Checkpoint final : public engine::Behaviour {
public:
    int checkpointId = 0;  // 0-based position along the course
    engine::Ref<Flag> flag;  // on the same object, looked up when created
    bool isComplete = false;  // the flag has been reached (by anyone)

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // What a player entering does; public for the courses' tests and builders.
    void Reach(Player& player);

private:
    bool reachedByRealPlayer_ = false;
};

}  // namespace hub

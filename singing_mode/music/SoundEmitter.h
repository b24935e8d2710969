// SoundEmitter: one part of a music zone: the backing loop (`isLoop`) or a singer whose clip sounds
// once on chosen beats of the zone's cycle (`oneShotBeats`) or on grids of its own (`intervals`,
// phase `intervalOffsetBeats`). Music zones gather them; every singing creature carries one.
#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace singing {

class SoundEmitter final : public engine::Behaviour {
public:
    engine::AudioClipPtr clip;  // none: the emitter is ignored everywhere
    bool isLoop = false;
    std::vector<double> oneShotBeats;
    bool useIntervals = false;
    std::vector<double> intervals;
    double intervalOffsetBeats = 0;
};

}  // namespace singing

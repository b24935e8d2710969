// AudioDevice: where the mixer's output goes. The headless device mixes on the main thread as
// much as the world's unscaled time advanced; the desktop device pulls from the mixer in its audio
// callback. AudioSystem owns the device and opens it on its mixer.
#pragma once

#include "engine/core/Time.h"

namespace engine {

class Mixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts feeding from `mixer`, which outlives the device until Close. False when the device
    // cannot be opened (the system then runs without one).
    virtual bool Open(Mixer& mixer) = 0;
    // Stops feeding; after it returns the device no longer touches the mixer.
    virtual void Close() = 0;
    // Once per frame on the main thread, after the sources and the listener were updated.
    virtual void OnFrame(const TimeState& time) {}
    // For logs: "headless", "SDL2", ...
    virtual const char* Name() const = 0;
};

}  // namespace engine

// AudioListener: the ears of the scene, usually on the main camera. Spatial sources are heard from
// its position and facing. The listener's volume and pause are global, like the engine's own
// listener, and act on the running world's mixer.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // Gain of all sound, in [0, 1] (1 until set). Without a running world: 1, and setting does nothing.
    static float volume();
    static void SetVolume(float volume);
    // Paused: every source holds its place and nothing is heard (sources that ignore the
    // listener's pause excepted); the audio clock, game time and scheduling run on.
    static bool pause();
    static void SetPause(bool paused);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

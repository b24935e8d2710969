// HeadlessAudioDevice: the output of runs without a window. Each frame it mixes as many frames as
// the world's unscaled time advanced (rounded on the running total, so none are lost), which keeps
// the audio clock in step with unscaled time. The output is dropped unless a tap is set.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class HeadlessAudioDevice final : public AudioDevice {
public:
    // Receives each mixed block (stereo interleaved, `frames` frames) on the main thread.
    using Tap = std::function<void(const float* samples, size_t frames)>;

    bool Open(Mixer& mixer) override;
    void Close() override;
    void OnFrame(const TimeState& time) override;
    const char* Name() const override { return "headless"; }

    void SetTap(Tap tap) { tap_ = std::move(tap); }

private:
    Mixer* mixer_ = nullptr;
    double secondsOpen_ = 0;   // unscaled seconds since Open
    long long framesMixed_ = 0;  // frames this device has mixed since Open
    std::vector<float> buffer_;
    Tap tap_;
};

}  // namespace engine

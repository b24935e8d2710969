/*
 * Renders the mixer on the main thread as time passes and hands each block to the tap; each Open
 * restarts both running totals.
 */
#include "engine/audio/HeadlessAudioDevice.h"

#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine {

bool HeadlessAudioDevice::Open(Mixer& mixer) {
    mixer_ = &mixer;
    secondsOpen_ = 0;
    framesMixed_ = 0;
    return true;
}

void HeadlessAudioDevice::Close() { mixer_ = nullptr; }

void HeadlessAudioDevice::OnFrame(const TimeState& time) {
    if (!mixer_) return;
    secondsOpen_ += time.unscaledDeltaTime;
    // At 1/144 s per frame the totals 333.3, 666.7 and 1000 give blocks of 333, 334 and 333
    // frames.
    long long due = std::llround(secondsOpen_ * kMixerSampleRate) - framesMixed_;
    if (due <= 0) return;
    buffer_.resize(size_t(due) * 2);
    mixer_->Render(buffer_.data(), size_t(due));
    framesMixed_ += due;
    if (tap_) tap_(buffer_.data(), size_t(due));
}

}  // namespace engine

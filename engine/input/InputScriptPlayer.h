// Plays an input script into the world's Input: each event is queued at the start of the first
// frame whose unscaled time (counted from Play) has reached the event's time, so it applies in
// that same frame. A `quit` event asks the world to stop after that frame.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

class InputScriptPlayer final : public WorldSystem {
public:
    // Just before Input, so the events it queues apply in the same frame.
    static constexpr int ORDER = Input::ORDER - 1;

    explicit InputScriptPlayer(World& world);
    int Order() const override { return ORDER; }
    void OnFrameBegin() override;

    // Starts playing the script's events from now (replacing any script being played). Give it a
    // script without errors.
    void Play(const InputScript& script);
    void Stop();
    bool playing() const noexcept { return next_ < events_.size(); }
    // Events fed so far.
    size_t played() const noexcept { return next_; }

private:
    void Feed(const InputScriptEvent& e);

    Input& input_;
    std::vector<InputScriptEvent> events_;
    size_t next_ = 0;
    double startTime_ = 0;
};

}  // namespace engine

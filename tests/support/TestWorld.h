// A world per test: fixed 60 fps frames, a log sink, and (as the platform layer provides them)
// in-memory preferences, fixed clocks and seeded random numbers.
#pragma once

#include <memory>

#include "engine/core/World.h"
#include "tests/support/LogSink.h"

namespace testing_support {

class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }
    LogSink& log() { return log_; }

    // Advances whole frames of 1/60 s.
    void Step(float seconds) { world_->Step(seconds); }
    void Frames(int n) { world_->StepFrames(n); }

private:
    LogSink log_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support

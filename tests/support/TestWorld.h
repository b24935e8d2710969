// A world per test: fixed 60 fps frames, a log sink, in-memory preferences, a clock that stands
// at kTestUtcNow (local offset 0) until moved, random numbers seeded with kTestSeed, and "en" as
// the device language.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "tests/support/LogSink.h"

namespace testing_support {

// 2026-03-14T09:30:00Z.
inline const engine::DateTime kTestUtcNow = engine::DateTime::FromParts(2026, 3, 14, 9, 30, 0, engine::DateTimeKind::Utc);
inline constexpr uint64_t kTestSeed = 12345;

class TestWorld {
public:
    TestWorld();
    ~TestWorld();

    engine::World& world() { return *world_; }
    engine::World* operator->() { return world_.get(); }
    LogSink& log() { return log_; }

    // The world's services (also reachable through GetService<PreferencesStore>, <Clock>, <Random>).
    engine::MemoryPreferencesStore& prefs() { return *prefs_; }
    engine::FixedClock& clock() { return *clock_; }
    engine::Random& random() { return *random_; }

    // Advances whole frames of 1/60 s.
    void Step(float seconds) { world_->Step(seconds); }
    void Frames(int n) { world_->StepFrames(n); }

private:
    LogSink log_;
    std::shared_ptr<engine::MemoryPreferencesStore> prefs_;
    std::shared_ptr<engine::FixedClock> clock_;
    std::shared_ptr<engine::Random> random_;
    std::unique_ptr<engine::World> world_;
};

}  // namespace testing_support

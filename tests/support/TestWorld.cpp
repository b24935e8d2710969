/*
 * Sets up a world whose services are shared with the test, so moving the clock through clock()
 * changes the time the world sees. The log sink is the first member, so it listens before the
 * world is made and until after it is destroyed.
 */
#include "tests/support/TestWorld.h"

#include "engine/platform/DeviceLanguage.h"

namespace testing_support {

TestWorld::TestWorld()
    : prefs_(std::make_shared<engine::MemoryPreferencesStore>()),
      clock_(std::make_shared<engine::FixedClock>(kTestUtcNow, 0)),
      random_(std::make_shared<engine::Random>(kTestSeed)),
      world_(std::make_unique<engine::World>()) {
    // Registered under the base type, which is the type the lookup uses.
    world_->SetService<engine::PreferencesStore>(prefs_);
    world_->SetService<engine::Clock>(clock_);
    world_->SetService(random_);
    world_->SetService(std::make_shared<engine::DeviceLanguage>("en"));
}

TestWorld::~TestWorld() = default;

}  // namespace testing_support

#include "tests/support/TestWorld.h"

namespace testing_support {

TestWorld::TestWorld() : world_(std::make_unique<engine::World>()) {}

TestWorld::~TestWorld() = default;

}  // namespace testing_support

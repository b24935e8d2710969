/*
 * Checks that the trigger relay passes collider events only from permitted layers, and to which
 * handlers. Two listeners beside the relay write to one shared log, so the log shows both what
 * arrived and in what order. The test calls the relay's trigger methods directly, without running
 * frames or physics.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "singing_mode/relay/TriggerValidator.h"
#include "tests/support/TestWorld.h"

namespace {

struct Calls {
    std::vector<std::string> log;
};

class Listener final : public engine::Behaviour,
                       public singing::ITriggerEnterHandler,
                       public singing::ITriggerStayHandler,
                       public singing::ITriggerExitHandler {
public:
    // Must be set before an event arrives, since the handlers use it without a check.
    Calls* calls = nullptr;
    std::string tag;
    void HandleTriggerEnter(engine::Collider&) override { calls->log.push_back(tag + " enter"); }
    void HandleTriggerStay(engine::Collider&) override { calls->log.push_back(tag + " stay"); }
    void HandleTriggerExit(engine::Collider&) override { calls->log.push_back(tag + " exit"); }
};

TEST(TriggerValidatorTest, OnlyValidLayersReachTheHandlersInComponentOrderAndLateOnesWaitForARefresh) {
    testing_support::TestWorld tw;
    Calls calls;
    tw->BeginBuild();
    engine::GameObject* zone = tw->CreateGameObject("Zone");
    auto* relay = zone->AddComponent<singing::TriggerValidator>();
    // A bit mask with one bit per layer: layer 8 matches this bit, while layer 9 would need 1u <<
    // 9.
    relay->validLayers = 1u << 8;
    auto* first = zone->AddComponent<Listener>();
    first->calls = &calls;
    first->tag = "first";
    auto* second = zone->AddComponent<Listener>();
    second->calls = &calls;
    second->tag = "second";
    engine::GameObject* valid = tw->CreateGameObject("Player");
    valid->layer = 8;
    auto* validCollider = valid->AddComponent<engine::SphereCollider>();
    engine::GameObject* other = tw->CreateGameObject("Other");
    other->layer = 9;
    auto* otherCollider = other->AddComponent<engine::SphereCollider>();
    tw->EndBuild();

    relay->OnTriggerEnter(*otherCollider);
    relay->OnTriggerStay(*otherCollider);
    relay->OnTriggerExit(*otherCollider);
    EXPECT_TRUE(calls.log.empty());
    relay->OnTriggerEnter(*validCollider);
    relay->OnTriggerExit(*validCollider);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"first enter", "second enter", "first exit", "second exit"}));

    calls.log.clear();
    // The relay keeps the handlers it has already gathered. A listener added now is left out of
    // the first stay, which logs two lines, and is heard only after RefreshHandlers. Being the
    // last component, it then logs last.
    auto* late = zone->AddComponent<Listener>();
    late->calls = &calls;
    late->tag = "late";
    relay->OnTriggerStay(*validCollider);
    EXPECT_EQ(calls.log.size(), 2u);
    relay->RefreshHandlers();
    relay->OnTriggerStay(*validCollider);
    EXPECT_EQ(calls.log.back(), "late stay");
}

}  // namespace

// One physics step of a busy scene: 200 bodies (boxes and balls) on a ground of 100 boxes, 50
// trigger zones and 10 walking character controllers. Target: well under 1 ms a step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Walks a circle, falling under gravity, each fixed step.
class Walker : public Behaviour {
public:
    // Heading in radians, growing by one a second. At a speed of 4 this gives a circle of radius
    // 4, walked in about 6.3 seconds.
    float phase = 0;
    // Downward speed, positive when falling; Move receives it negated.
    float fallSpeed = 0;
    void FixedUpdate() override {
        float dt = Time().deltaTime;
        phase += dt;
        // On the ground the speed is 1 rather than 0, so each move still presses the controller
        // down and contact can be found again. In the air it builds up from there: half a second
        // after leaving the ground it is about 1 + 9.81 * 0.5 = 5.9.
        fallSpeed = controller->isGrounded() ? 1.0f : fallSpeed + 9.81f * dt;
        Vector3 dir{std::cos(phase), 0, std::sin(phase)};
        controller->Move(dir * (4.0f * dt) + Vector3(0, -fallSpeed * dt, 0));
    }
    // Not owned. FixedUpdate uses it unchecked, so it must be set before the first fixed step, as
    // BuildScene does.
    CharacterController* controller = nullptr;
};

// Counts what the triggers hear, so the messages are really sent.
class ZoneCounter : public Behaviour {
public:
    int heard = 0;
    void OnTriggerEnter(Collider&) override { ++heard; }
    void OnTriggerStay(Collider&) override { ++heard; }
    void OnTriggerExit(Collider&) override { ++heard; }
};

void BuildScene(World& w, bool keepAwake) {
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            GameObject* g = w.CreateGameObject("ground");
            // Tiles 6 wide with centres from -27 to 27 meet edge to edge and cover -30 to 30 on
            // both axes, with their tops at y = 0.
            g->transform()->SetPosition({float(i - 5) * 6 + 3, -0.5f, float(j - 5) * 6 + 3});
            g->AddComponent<BoxCollider>()->SetSize({6, 1, 6});
        }
    for (int i = 0; i < 200; ++i) {
        GameObject* b = w.CreateGameObject("body");
        // Twenty columns, five rows and two layers. Body 137 gets x = 7 * 2.5 + 0.3 = 17.8, y =
        // 2.5 and z = (6 % 5 - 2) * 2.5 = -2.5, straight above body 37. The two have the same
        // parity, hence the same shape.
        b->transform()->SetPosition({float(i % 20 - 10) * 2.5f + 0.3f, 1.0f + float(i / 100) * 1.5f, float(i / 20 % 5 - 2) * 2.5f});
        auto* rb = b->AddComponent<Rigidbody>();
        if (keepAwake) rb->SetSleepThreshold(0);
        if (i % 2)
            b->AddComponent<BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
        else
            b->AddComponent<SphereCollider>()->SetRadius(0.3f);
    }
    for (int i = 0; i < 50; ++i) {
        GameObject* z = w.CreateGameObject("zone");
        // Ten columns by five rows, each box reaching from y = 0 to 2, the height at which landed
        // bodies rest.
        z->transform()->SetPosition({float(i % 10 - 5) * 5.0f, 1.0f, float(i / 10 - 2) * 5.0f + 1.0f});
        auto* box = z->AddComponent<BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        z->AddComponent<ZoneCounter>();
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* p = w.CreateGameObject("player");
        p->transform()->SetPosition({float(i - 5) * 4.0f, 0.1f, 10.0f});
        auto* cc = p->AddComponent<CharacterController>();
        cc->SetCenter({0, 1, 0});
        auto* walker = p->AddComponent<Walker>();
        walker->controller = cc;
        // A different starting heading for each walker, so the ten do not move in step.
        walker->phase = float(i);
    }
}

void Run(benchmark::State& state, bool keepAwake) {
    World world;
    world.SetFrameSeconds(world.time().fixedDeltaTime);  // one fixed step a frame
    world.BeginBuild();
    BuildScene(world, keepAwake);
    world.EndBuild();
    world.Step(3.0f);  // let everything land (and, unless kept awake, fall asleep)
    // A whole frame is timed, including the walkers' moves and the trigger callbacks, not the
    // solver alone.
    for (auto _ : state) world.RunFrame(world.time().fixedDeltaTime);
    PhysicsWorld& physics = world.GetSystem<PhysicsWorld>();
    state.counters["colliders"] = physics.colliderCount();
    state.counters["bodies"] = physics.bodyCount();
    // Shows whether the settled and the awake variants really measured different states. It is
    // gathered after the loop, so the search costs no measured time.
    int asleep = 0;
    for (Rigidbody* rb : world.FindObjectsOfType<Rigidbody>()) asleep += rb->IsSleeping() ? 1 : 0;
    state.counters["asleep"] = asleep;
    // The sum covers the three settling seconds as well as the timed frames, so it grows with the
    // iteration count and is no per-step figure.
    int heard = 0;
    for (ZoneCounter* z : world.FindObjectsOfType<ZoneCounter>()) heard += z->heard;
    state.counters["trigger_msgs"] = heard;
}

void BM_PhysicsStepSettled(benchmark::State& state) { Run(state, false); }
void BM_PhysicsStepAllAwake(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_PhysicsStepSettled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAllAwake)->Unit(benchmark::kMicrosecond);

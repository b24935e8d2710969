// Navigation timings: baking a 100 m x 100 m scene with 50 box obstacles (target: under 100 ms),
// and one crowd step of 20 agents following routes through it (target: under 0.2 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSystem.h"

using namespace engine;

namespace {

// A 100 m floor with 50 boxes of 2 to 5 m on a jittered grid (fixed, so every run bakes the same).
std::vector<NavMeshBuildSource> ParkScene() {
    std::vector<NavMeshBuildSource> sources = {NavMeshBuildSource::Box({0, -0.25f, 0}, {100, 0.5f, 100})};
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 50; ++i) {
        const float x = -40.0f + float(i % 10) * 9.0f + next() * 3.0f;
        const float z = -40.0f + float(i / 10) * 18.0f + next() * 6.0f;
        const Vector3 size{2 + next() * 3, 1 + next() * 2, 2 + next() * 3};
        const Matrix4 m = math::TRS({x, size.y * 0.5f, z}, math::Euler(0, next() * 90.0f, 0), {1, 1, 1});
        sources.push_back(NavMeshBuildSource::Box(m, size));
    }
    return sources;
}

void BM_BakeParkScene(benchmark::State& state) {
    World world;
    NavMeshSystem& nav = world.GetSystem<NavMeshSystem>();
    const auto sources = ParkScene();
    for (auto _ : state) benchmark::DoNotOptimize(nav.Bake(sources));
    state.counters["polygons"] = double(nav.polygonCount());
    state.counters["tiles"] = double(nav.tileCount());
}
BENCHMARK(BM_BakeParkScene)->Unit(benchmark::kMillisecond);

void BM_CrowdStep20Agents(benchmark::State& state) {
    World world;
    NavMeshSystem& nav = world.GetSystem<NavMeshSystem>();
    nav.Bake(ParkScene());
    // Twenty agents walking back and forth across the park, between the obstacles.
    std::vector<NavMeshAgent*> agents;
    std::vector<Vector3> ends;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = world.CreateGameObject("Walker");
        const float z = -45.0f + float(i) * 4.5f;
        go->transform()->SetPosition({-46, 0, z});
        agents.push_back(go->AddComponent<NavMeshAgent>());
        ends.push_back({46, 0, -z});
        agents.back()->SetDestination(ends.back());
    }
    world.StepFrames(30);  // routes planned and everyone under way
    for (auto _ : state) {
        nav.OnUpdate();
        for (size_t i = 0; i < agents.size(); ++i)
            if (!agents[i]->hasPath() && !agents[i]->pathPending()) {
                ends[i] = Vector3(-ends[i].x, 0, -ends[i].z);
                agents[i]->SetDestination(ends[i]);
            }
    }
}
BENCHMARK(BM_CrowdStep20Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

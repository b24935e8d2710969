// Interface hit testing and refresh on a canvas of 500 widgets. The hit test should stay well
// under 50 microseconds and allocate nothing once the interface is set up; the allocation counter
// shows the allocations per hit test.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// A 1280 x 720 overlay with a grid of 25 x 20 buttons, each an image with a label child.
struct Scene {
    World world;
    UiSystem* ui = nullptr;
    std::vector<Vector2> points;

    Scene() {
        Log::SetStderrEnabled(false);
        ui = &world.GetSystem<UiSystem>();
        GameObject* canvasGo = world.CreateGameObject("Canvas");
        canvasGo->AddComponent<RectTransform>();
        canvasGo->AddComponent<Canvas>();
        GameObject* gridGo = world.CreateGameObject("Grid", canvasGo->transform());
        auto* gridRect = gridGo->AddComponent<RectTransform>();
        gridRect->SetAnchors({0, 0}, {1, 1});
        gridRect->SetSizeDelta({0, 0});
        auto* grid = gridGo->AddComponent<GridLayoutGroup>();
        grid->cellSize = {48, 32};
        grid->spacing = {3, 4};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 25;
        for (int i = 0; i < 250; ++i) {
            GameObject* b = world.CreateGameObject("Button", gridGo->transform());
            b->AddComponent<RectTransform>();
            b->AddComponent<Image>();
            b->AddComponent<Button>();
            GameObject* label = world.CreateGameObject("Label", b->transform());
            auto* lr = label->AddComponent<RectTransform>();
            lr->SetAnchors({0, 0}, {1, 1});
            lr->SetSizeDelta({-8, -8});
            label->AddComponent<Text>()->SetText("Buy");
        }
        ui->Prepare();
        // Points spread over the screen, hits and misses alike.
        for (int i = 0; i < 64; ++i) points.push_back({float((i * 397) % 1280), float((i * 211) % 720)});
        UiRaycastResult warm;
        for (Vector2 p : points) ui->Raycast(p, warm);
    }
};

void BM_UiRaycast500(benchmark::State& state) {
    Scene scene;
    UiRaycastResult hit;
    size_t i = 0;
    long hits = 0;
    long before = bench::g_allocations.load();
    for (auto _ : state) {
        hits += scene.ui->Raycast(scene.points[i++ & 63], hit) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    long allocations = bench::g_allocations.load() - before;
    state.counters["allocs_per_hit"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    state.counters["hit_share"] = benchmark::Counter(double(hits) / double(state.iterations()));
}
BENCHMARK(BM_UiRaycast500)->Unit(benchmark::kMicrosecond);

void BM_UiClick500(benchmark::State& state) {
    Scene scene;
    size_t i = 0;
    for (auto _ : state) {
        Vector2 p = scene.points[i++ & 63];
        scene.ui->PointerDown(kMousePointerId, p);
        scene.ui->PointerUp(kMousePointerId, p);
    }
}
BENCHMARK(BM_UiClick500)->Unit(benchmark::kMicrosecond);

// The once-a-frame refresh: layout, placement and draw lists of all 500 widgets.
void BM_UiRefresh500(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.ui->SetLayoutDirty();
        scene.ui->Prepare();
    }
}
BENCHMARK(BM_UiRefresh500)->Unit(benchmark::kMicrosecond);

}  // namespace

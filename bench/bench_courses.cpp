// The courses' frame costs. One headless frame of the course with the most moving pieces (its
// platforms, sliding blocks and pendulums), the player riding through them on the course's vehicle
// (back to the spawn every 5 s, before the finish): budget 0.15 ms. And one frame of a world holding
// only the hub's forty clouds: budget 10 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/MemoryPreferencesStore.h"
#include "foundation/save/YG2.h"
#include "hub_character/Player.h"
#include "hub_world/clouds/CloudSystem.h"
#include "hub_world/courses/CourseLayout.h"
#include "scenes/CourseScene.h"
#include "scenes/GameScenes.h"
#include "scenes/HubCourseGate.h"

namespace {

// Two benchmarks share these services, installed in a fresh World before anything is built in it:
// preferences in memory, a fixed clock, a fixed random seed and English, so that runs are
// comparable. The first loads every course's layout, opens the scene with the most moving pieces
// and drives the real player forward through it. The second opens no scene and builds only the
// clouds.
void Services(engine::World& world) {
    world.SetService<engine::PreferencesStore>(std::make_shared<engine::MemoryPreferencesStore>());
    world.SetService<engine::Clock>(std::make_shared<engine::FixedClock>());
    world.SetService(std::make_shared<engine::Random>(3));
    world.SetService(std::make_shared<engine::DeviceLanguage>("en"));
}

// Counts pieces of the five kinds listed and ignores the rest: two lifts, a pendulum and a piece
// of another kind give 3.
int MovingPieces(const hub::CourseLayout& layout) {
    int n = 0;
    for (const hub::CoursePiece& p : layout.pieces)
        switch (p.kind) {
            case hub::PieceKind::Lift:
            case hub::PieceKind::Slider:
            case hub::PieceKind::Waypoints:
            case hub::PieceKind::Mover:
            case hub::PieceKind::Pendulum: ++n; break;
            default: break;
        }
    return n;
}

void BM_CourseFrameThroughTheMovingPieces(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    const scenes::CourseSceneFile* busiest = &scenes::kCourseScenes[0];
    hub::CourseLayout layout;
    // Starts below any possible count, so the first course is taken even if it has no moving
    // pieces.
    int most = -1;
    for (const scenes::CourseSceneFile& course : scenes::kCourseScenes) {
        hub::CourseLayout l = scenes::LoadCourseLayout(course.file);
        // The strict comparison keeps the earlier course on a tie: counts of 4, 7 and 7 pick the
        // second. The layout is kept along with the pointer because its vehicle decides the input
        // below.
        if (MovingPieces(l) > most) {
            most = MovingPieces(l);
            busiest = &course;
            layout = l;
        }
    }
    state.SetLabel(std::string(busiest->file) + ", " + std::to_string(most) + " moving pieces");
    engine::World world;
    Services(world);
    YG::YG2::StartUp(world);
    scenes::RegisterGameScenes(world);
    if (!world.OpenScene(busiest->buildIndex)) state.SkipWithError("the course did not open");
    // These frames run untimed, before the player is looked up.
    world.StepFrames(60);
    hub::Player* player = nullptr;
    // The scene may hold several Player components; the flag singles out the one that the input
    // drives.
    for (hub::Player* p : world.FindObjectsOfType<hub::Player>())
        if (p->thisRealPlayer) player = p;
    if (!player) {
        state.SkipWithError("no player");
        return;
    }
    engine::Input& input = world.GetSystem<engine::Input>();
    input.SetAxis(engine::axes::Vertical, 1);
    // The pogo course needs jump held as well as forward; the key is pressed once and not released
    // during the run.
    if (layout.vehicle == hub::CourseVehicleKind::Pogo) input.PressKey(engine::KeyCode::Space);
    const engine::Vector3 spawn{0, 0.2f, 0};
    int frame = 0;
    for (auto _ : state) {
        // The counter rises before the test, so the first return comes on frame 300 and the next
        // on 600. The teleport is inside the timed loop, its cost spread over those 300 frames.
        if (++frame % 300 == 0) player->TeleportPlayer(spawn);
        world.StepFrames(1);
    }
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_CourseFrameThroughTheMovingPieces)->Unit(benchmark::kMicrosecond);

void BM_FortyCloudsFrame(benchmark::State& state) {
    engine::Log::SetStderrEnabled(false);
    engine::World world;
    Services(world);
    scenes::BuildHubClouds(world);
    world.StepFrames(2);
    // The instance is tested first so that an absent system is not dereferenced. Any count other
    // than 40 is an error, since the budget is for exactly that many.
    if (!hub::CloudSystem::instance || hub::CloudSystem::instance.Get()->clouds().size() != 40)
        state.SkipWithError("the clouds were not made");
    for (auto _ : state) world.StepFrames(1);
    engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_FortyCloudsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

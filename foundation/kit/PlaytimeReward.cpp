#include "foundation/kit/PlaytimeReward.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/PersistentInstance.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace foundation {
namespace {

// Scenes whose time is not counted live: the start scene and the Zumbrel mode.
constexpr int kStartScene = 1;
constexpr int kZumbrelScene = 15;
bool CountedLive(int buildIndex) { return buildIndex != kStartScene && buildIndex != kZumbrelScene; }

}  // namespace

void PlaytimeReward::Awake() {
    if (!engine::ClaimPersistentInstance(instance_, this)) return;
    isInstance_ = true;
    sceneLoadedConnection_ = world().sceneLoaded().Subscribe([this](int index) { OnSceneLoaded(index); });
    _lastSceneLoadTime = Time().time;
    _countedSinceLoad = 0;
}

void PlaytimeReward::Update() {
    if (!isInstance_ || !_isTimerRunning || !CountedLive(world().activeSceneIndex())) return;
    const float dt = Time().deltaTime;
    globalTimer += dt;
    _countedSinceLoad += dt;
}

void PlaytimeReward::OnSceneLoaded(int) {
    const double now = Time().time;
    // What the frames did not count of the scene just left: all of it in scenes 1 and 15, the
    // stretches with the timer paused elsewhere.
    const double uncounted = std::max(0.0, now - _lastSceneLoadTime - _countedSinceLoad);
    globalTimer += float(uncounted);
    _lastSceneLoadTime = now;
    _countedSinceLoad = 0;
    engine::Log::Info(fmt::format("Scene loaded. Total playtime: {0} sec", globalTimer), this);
}

void PlaytimeReward::OnDestroy() {
    if (!isInstance_) return;
    world().sceneLoaded().Unsubscribe(sceneLoadedConnection_);
}

}  // namespace foundation

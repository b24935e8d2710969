/*
 * Runs the game in frames and moves objects and behaviours through their lives: registered,
 * awakened, enabled, started, ticked, disabled, destroyed. Behaviours sit as bare pointers in the
 * tick lists and the start queue, so a dying one has to be taken off both before its memory goes.
 * Destroy only marks and queues; the freeing happens in ProcessDestroys, which runs after the tick
 * passes of a frame, during a scene load and at teardown. Lists that are walked while callbacks
 * run are swapped out, copied as object ids or read by index, because a callback may create,
 * enable or destroy things at any point.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World* World::Current() noexcept { return g_current; }

World::World() {
    // Worlds nest: the one that was current is remembered here and becomes current again when this
    // one dies as the current world.
    previousCurrent_ = g_current;
    g_current = this;
}

World::~World() {
    // Routines first (their frames point at behaviours), then objects with their callbacks, then
    // the systems and services the callbacks may still have used.
    routines_.StopAll();
    ++buildDepth_;  // nothing made during teardown wakes up
    // Only roots are queued, because DestroyNow takes the children along. A root whose Destroy was
    // already pending is then queued twice; its second id no longer resolves and is skipped.
    for (auto& go : objects_)
        if (!go->transform()->GetParent()) destroyQueue_.push_back(go->GetObjectId());
    ProcessDestroys();
    // Frees what the sweep left, such as a child that an OnDisable detached from its dying parent.
    objects_.clear();
    // The callbacks run by the sweep may have started new routines.
    routines_.StopAll();
    while (!systems_.empty()) systems_.pop_back();
    systemsByType_.clear();
    services_.clear();
    if (g_current == this) g_current = previousCurrent_;
}

// ---- callbacks ---------------------------------------------------------------------------------

template <class F>
void World::Guard(Component* c, const char* what, F&& fn) {
    // An exception ends only the callback that threw it, and the caller carries on with the next
    // one. Flags set before the call stay set, so an Awake that throws is not tried again.
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(fmt::format("Exception in {}: {}", what, e.what()), c);
    } catch (...) {
        Log::Error(fmt::format("Exception in {}: unknown", what), c);
    }
}

void World::Call(Behaviour* b, const char* what, void (Behaviour::*fn)()) {
    Guard(b, what, [&] { (b->*fn)(); });
}

// ---- objects -----------------------------------------------------------------------------------

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto go = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = go.get();
    // Grows by one per object and is not reused after an object is freed.
    raw->creationOrder_ = nextCreationOrder_++;
    raw->scene_ = activeScene_;
    // The list holds owning pointers, so `raw` stays valid when the vector grows and moves its
    // elements.
    objects_.push_back(std::move(go));
    ++hierarchyVersion_;
    if (parent) raw->transform()->SetParent(parent, false);
    return raw;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
    // Only the outermost scope wakes anything. A scene load opens depth 1 and an Instantiate in
    // its builder depth 2; the inner EndBuild drops to 1 and returns, and the scene's own EndBuild
    // reaches 0.
    if (--buildDepth_ > 0) return;
    // Awake/OnEnable in creation order; components added meanwhile wake at once (depth is 0).
    std::vector<Component*> pending;
    // Swapped out, so that an Awake which opens a build scope of its own fills and empties a fresh
    // list.
    pending.swap(pendingAwake_);
    std::vector<ObjectId> ids;
    ids.reserve(pending.size());
    // Held as ids from here on: a component freed by an earlier callback resolves to null instead
    // of leaving a dangling pointer.
    for (Component* c : pending) ids.push_back(c->GetObjectId());
    for (ObjectId id : ids) {
        auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id));
        // A component on an inactive object is dropped from the list here. ApplyActiveChange wakes
        // it when its object is switched on.
        if (c && c->gameObject()->activeInHierarchy()) Awaken(c);
    }
}

GameObject* World::Instantiate(const Prefab& prefab, Transform* parent) {
    BeginBuild();
    GameObject* root = prefab ? prefab(*this) : nullptr;
    // Attached inside the build scope, so Awake already sees the parent.
    if (root && parent) root->transform()->SetParent(parent, false);
    EndBuild();
    if (!root) Log::Error("Instantiate: the prefab built no object");
    return root;
}

GameObject* World::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    BeginBuild();
    GameObject* root = prefab ? prefab(*this) : nullptr;
    if (root) {
        if (parent) root->transform()->SetParent(parent, false);
        // The pose is set after the parent and before EndBuild, so the first Awake finds the
        // object attached and in place.
        root->transform()->SetPositionAndRotation(position, rotation);
    }
    EndBuild();
    if (!root) Log::Error("Instantiate: the prefab built no object");
    return root;
}

// Enters a new component in the tick lists its flags ask for, then wakes it now or leaves it for
// EndBuild. Outside a build, a component on an inactive object is neither woken nor queued;
// ApplyActiveChange picks it up later.
void World::RegisterComponent(Component* c, unsigned tickFlags) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->tickFlags_ = tickFlags;
        // The position in this array is the list number RunTick is called with: 0 Update, 1
        // FixedUpdate, 2 LateUpdate.
        const unsigned bits[3] = {kTickUpdate, kTickFixedUpdate, kTickLateUpdate};
        for (int l = 0; l < 3; ++l) {
            if (tickFlags & bits[l]) {
                // The behaviour remembers its slot, so Unlist can blank it without a search. In a
                // list of five entries it gets index 5.
                b->tickIndex_[l] = int(tick_[l].size());
                tick_[l].push_back(b);
            }
        }
    }
    if (buildDepth_ > 0)
        pendingAwake_.push_back(c);
    else if (c->gameObject()->activeInHierarchy())
        Awaken(c);
}

// Safe to call repeatedly for one component: Awake runs once in its life, and OnEnable only if it
// is not active already. Components that are not behaviours have no callbacks and are ignored.
void World::Awaken(Component* c) {
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b || b->destroyRequested_) return;
    if (!b->awakeCalled_) {
        // Set before the call, so that a nested Awaken from inside Awake does not run Awake a
        // second time.
        b->awakeCalled_ = true;
        Call(b, "Awake", &Behaviour::Awake);
    }
    // Everything is read again, because Awake may have disabled the behaviour, switched its object
    // off, or already enabled it through OnBehaviourEnabledChanged.
    if (b->enabled_ && b->gameObject()->activeInHierarchy() && !b->activeAndEnabled_) SetBehaviourActive(b, true);
}

void World::SetBehaviourActive(Behaviour* b, bool active) {
    if (b->activeAndEnabled_ == active) return;
    // Changed before the callback, so a callback that toggles the behaviour again works from the
    // new state.
    b->activeAndEnabled_ = active;
    if (active) {
        Call(b, "OnEnable", &Behaviour::OnEnable);
        // Start is queued once per life: started_ bars a behaviour that is enabled again later,
        // inStartQueue_ bars a second entry, and the last test covers an OnEnable that switched
        // the behaviour off again.
        if (!b->started_ && !b->inStartQueue_ && b->activeAndEnabled_) {
            b->inStartQueue_ = true;
            startQueue_.push_back(b);
        }
    } else {
        Call(b, "OnDisable", &Behaviour::OnDisable);
    }
}

void World::OnBehaviourEnabledChanged(Behaviour* b) {
    // Before Awake there is nothing to do, since Awaken reads enabled_ itself. On an inactive
    // object the new value takes effect when the object is switched on.
    if (!b->awakeCalled_ || !b->gameObject()->activeInHierarchy() || b->destroyRequested_) return;
    SetBehaviourActive(b, b->enabled_);
}

void World::OnLayerChanged(GameObject& go) {
    // By index, as in the frame loops below: a handler that calls GetSystem for a new type inserts
    // into systems_, which would invalidate an iterator.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLayerChanged(go);
}

void World::ApplyActiveChange(GameObject* go) {
    bool active = go->activeInHierarchy();
    if (!active) routines_.StopAllOnObject(go->GetObjectId());
    // Copy: callbacks may add components to this object.
    std::vector<Component*> comps;
    comps.reserve(go->components_.size());
    for (auto& c : go->components_) comps.push_back(c.get());
    for (Component* c : comps) {
        auto* b = dynamic_cast<Behaviour*>(c);
        if (!b || b->destroyRequested_) continue;
        if (active) {
            // The component may be in the list already from RegisterComponent. A second entry does
            // no harm, because Awaken finds nothing left to do.
            if (!b->awakeCalled_ && buildDepth_ > 0)
                pendingAwake_.push_back(b);
            else
                Awaken(b);
        } else if (b->activeAndEnabled_) {
            SetBehaviourActive(b, false);
        }
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform()->root()->gameObject();
    if (root != object) Log::Warning("DontDestroyOnLoad only works for root objects; keeping its root", object);
    ++hierarchyVersion_;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // Children are marked too: DoSceneLoad judges each parentless object by its own scene_, so
        // a child detached later is still kept.
        g->scene_ = kDontDestroyOnLoadScene;
        for (Transform* c : g->transform()->children()) stack.push_back(c->gameObject());
    }
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        // The due time is on the scaled clock, so a time scale of 0 holds it back. At time 10 a
        // delay of 2.5 falls due in the first frame whose time reaches 12.5. Until then the object
        // is not marked, and look-ups still find it.
        delayed_.push_back({object->GetObjectId(), time_.time + delaySeconds});
        return;
    }
    if (object->destroyRequested_) return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        // The mark hides the whole subtree from look-ups at once, though it lives on until the
        // sweep. Only the top object is queued.
        g->destroyRequested_ = true;
        for (Transform* c : g->transform()->children()) stack.push_back(c->gameObject());
    }
    destroyQueue_.push_back(object->GetObjectId());
}

void World::Destroy(Component* component, float delaySeconds) {
    if (!component) return;
    if (component == component->transform()) {
        Log::Error("A transform cannot be destroyed; destroy its object instead", component);
        return;
    }
    if (delaySeconds > 0) {
        delayed_.push_back({component->GetObjectId(), time_.time + delaySeconds});
        return;
    }
    if (component->destroyRequested_) return;
    component->destroyRequested_ = true;
    // Until the sweep the behaviour stays in the tick lists: one destroyed in its Update still
    // gets LateUpdate in the same frame if it is active and started.
    componentDestroyQueue_.push_back(component->GetObjectId());
}

void World::Unlist(Behaviour* b) {
    for (int l = 0; l < 3; ++l)
        if (b->tickIndex_[l] >= 0) {
            // Blanked rather than erased: erasing would shift later behaviours away from their
            // stored indices and disturb a RunTick in progress. CompactTickLists closes the gap.
            tick_[l][size_t(b->tickIndex_[l])] = nullptr;
            b->tickIndex_[l] = -1;
            tickDirty_ = true;
        }
    if (b->inStartQueue_) {
        std::erase(startQueue_, b);
        b->inStartQueue_ = false;
    }
}

// Callbacks run first, while the component is still whole, and its list entries go after them. A
// behaviour that was never awakened gets no OnDestroy.
void World::DestroyComponentNow(Component* c) {
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        if (b->activeAndEnabled_) SetBehaviourActive(b, false);
        routines_.StopAllOwnedBy(b->GetObjectId());
        if (b->awakeCalled_) Call(b, "OnDestroy", &Behaviour::OnDestroy);
        Unlist(b);
    }
    std::erase(pendingAwake_, c);
    // Fetched before the erase, which frees `c`.
    GameObject* go = c->gameObject();
    std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

void World::DestroyNow(GameObject* root) {
    // The subtree, parents before children, each object switched off before its children are
    // read: an OnDisable that lets go of a child (a moving platform dropping its rider) keeps that
    // child out of the destruction.
    std::vector<GameObject*> tree;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        g->destroyRequested_ = true;
        tree.push_back(g);
        routines_.StopAllOnObject(g->GetObjectId());
        // By index: a callback may add a component to its own dying object.
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (auto* b = dynamic_cast<Behaviour*>(g->components_[i].get()); b && b->activeAndEnabled_)
                SetBehaviourActive(b, false);
        auto& ch = g->transform()->children();
        // Pushed in reverse, so the first child is popped first: children A, B are stacked as B,
        // A, and A's whole branch is handled before B.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back((*it)->gameObject());
    }
    // OnDestroy starts only after the whole tree is switched off, and nothing in the tree is freed
    // yet, so a callback can still reach its relatives.
    for (GameObject* g : tree) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g->components_[i].get());
            if (!b) continue;
            routines_.StopAllOwnedBy(b->GetObjectId());
            // Each behaviour of the tree passes here once, including one whose own Destroy an
            // earlier OnDestroy asked for: it dies with the tree, so this is its only OnDestroy.
            b->destroyRequested_ = true;
            if (b->awakeCalled_) Call(b, "OnDestroy", &Behaviour::OnDestroy);
        }
    }
    // A separate pass after the last callback, so list entries those callbacks added are removed
    // too before the memory goes.
    for (GameObject* g : tree) {
        for (auto& c : g->components_) {
            c->destroyRequested_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unlist(b);
            std::erase(pendingAwake_, c.get());
        }
    }
    tickDirty_ = true;
    // Unhook from the parent that stays, then free the subtree.
    root->transform()->SetParent(nullptr, true);
    // Sorted so that the pass over all objects can test each one by binary search instead of
    // scanning the whole tree.
    std::vector<const GameObject*> doomed(tree.begin(), tree.end());
    std::sort(doomed.begin(), doomed.end());
    // Keeps the order of the survivors, which the look-ups rely on to return the oldest match.
    std::erase_if(objects_, [&](const std::unique_ptr<GameObject>& p) {
        return std::binary_search(doomed.begin(), doomed.end(), static_cast<const GameObject*>(p.get()));
    });
    ++hierarchyVersion_;
}

void World::ProcessDestroys() {
    if (!delayed_.empty()) {
        std::vector<DelayedDestroy> due;
        std::erase_if(delayed_, [&](const DelayedDestroy& d) {
            if (d.dueTime <= time_.time) {
                due.push_back(d);
                return true;
            }
            return false;
        });
        for (auto& d : due) {
            // A target freed in the meantime resolves to null, both casts then give null, and the
            // entry is dropped.
            Object* o = ObjectRegistry::Resolve(d.target);
            if (auto* go = dynamic_cast<GameObject*>(o))
                Destroy(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                Destroy(c);
        }
    }
    // OnDestroy may destroy more: sweep until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<ObjectId> ids;
        // Swapped out, so requests made by the callbacks land in an empty queue and are taken up
        // by the next round of the loop.
        ids.swap(componentDestroyQueue_);
        for (ObjectId id : ids)
            if (auto* c = static_cast<Component*>(ObjectRegistry::Resolve(id))) DestroyComponentNow(c);
        ids.clear();
        ids.swap(destroyQueue_);
        for (ObjectId id : ids)
            if (auto* g = static_cast<GameObject*>(ObjectRegistry::Resolve(id))) DestroyNow(g);
    }
}

// Closes the gaps Unlist left, keeping the tick order. [A, null, C] becomes [A, C], and C's index
// goes from 2 to 1. Must not run during a RunTick, which walks these lists by index.
void World::CompactTickLists() {
    if (!tickDirty_) return;
    for (int l = 0; l < 3; ++l) {
        auto& list = tick_[l];
        size_t w = 0;
        for (size_t r = 0; r < list.size(); ++r) {
            if (!list[r]) continue;
            // Without the new index, a later Unlist would blank another behaviour's slot.
            list[r]->tickIndex_[l] = int(w);
            list[w++] = list[r];
        }
        list.resize(w);
    }
    tickDirty_ = false;
}

// ---- look-ups ------------------------------------------------------------------------------------

GameObject* World::Find(std::string_view name) const {
    // objects_ is in creation order, so among several matches the oldest wins.
    for (auto& go : objects_)
        if (!go->destroyRequested_ && go->activeInHierarchy() && go->name == name) return go.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    for (auto& go : objects_)
        if (!go->destroyRequested_ && go->activeInHierarchy() && go->tag == tag) return go.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& go : objects_)
        if (!go->destroyRequested_ && go->activeInHierarchy() && go->tag == tag) out.push_back(go.get());
    return out;
}

// ---- scenes --------------------------------------------------------------------------------------

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder build) {
    if (buildIndex < 0) return;
    // Indices may come in any order. Registering 3 first makes four entries, and 0 to 2 have no
    // builder until they are registered, so GetSceneInfo gives null for them.
    if (size_t(buildIndex) >= scenes_.size()) scenes_.resize(size_t(buildIndex) + 1);
    scenes_[size_t(buildIndex)] = SceneInfo{buildIndex, std::move(name), std::move(build)};
}

// The pointer leads into scenes_ and is good only until a RegisterScene makes the vector grow.
const SceneInfo* World::GetSceneInfo(int buildIndex) const {
    if (buildIndex < 0 || size_t(buildIndex) >= scenes_.size() || !scenes_[size_t(buildIndex)].build) return nullptr;
    return &scenes_[size_t(buildIndex)];
}

const std::string& World::activeSceneName() const {
    // Static, so the returned reference outlives the call when no scene is active.
    static const std::string none;
    const SceneInfo* info = GetSceneInfo(activeScene_);
    return info ? info->name : none;
}

void World::LoadScene(int buildIndex) {
    if (!GetSceneInfo(buildIndex)) {
        Log::Error(fmt::format("Scene with build index {} is not in the build", buildIndex));
        return;
    }
    pendingScene_ = buildIndex;
}

bool World::OpenScene(int buildIndex) {
    if (!GetSceneInfo(buildIndex)) {
        Log::Error(fmt::format("Scene with build index {} is not in the build", buildIndex));
        return false;
    }
    // Drops an earlier LoadScene request, which would otherwise replace this scene at the end of
    // the next frame.
    pendingScene_ = -1;
    DoSceneLoad(buildIndex);
    return true;
}

void World::DoSceneLoad(int buildIndex) {
    const SceneInfo* info = GetSceneInfo(buildIndex);
    if (!info) return;
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloading();
    // Destroy only marks and queues, so objects_ does not change under this loop; ProcessDestroys
    // below does the freeing.
    for (auto& go : objects_)
        if (go->scene_ != kDontDestroyOnLoadScene && !go->transform()->GetParent()) Destroy(go.get());
    delayed_.clear();
    ProcessDestroys();
    CompactTickLists();
    // Set before the builder runs, because CreateGameObject stamps new objects with the active
    // scene.
    activeScene_ = buildIndex;
    SceneBuilder build = info->build;  // the builder may register scenes
    BeginBuild();
    Guard(nullptr, "scene builder", [&] { build(*this); });
    // Systems see the finished scene before any of its Awake calls, which wait for EndBuild.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneBuilt(buildIndex);
    EndBuild();
    // Listeners run after Awake and OnEnable, but before Start, which waits for the next frame's
    // RunStarts.
    sceneLoaded_.Invoke(buildIndex);
}

// ---- time and frames -----------------------------------------------------------------------------

void World::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

void World::SetFixedDeltaTime(float seconds) {
    // Zero and negative lengths are ignored: a step of 0 would never use up the accumulator in
    // FixedSteps.
    if (seconds > 0) time_.fixedDeltaTime = time_.fixedUnscaledDeltaTime = seconds;
}

void World::Step(float seconds) {
    // Rounded to the nearest whole frame. At 1/60 s, 1 s gives 60 frames, 0.03 s (1.8 frames)
    // gives 2, and 0 still gives 1.
    long frames = std::max(1L, std::lround(double(seconds) / double(frameSeconds_)));
    for (long i = 0; i < frames && !quitRequested_; ++i) RunFrame(frameSeconds_);
}

void World::StepFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) RunFrame(frameSeconds_);
}

void World::RunStarts() {
    std::vector<Behaviour*> queue;
    // Behaviours enabled by a Start go into the emptied queue and start next frame; until then
    // RunTick passes over them.
    queue.swap(startQueue_);
    std::vector<ObjectId> ids;
    ids.reserve(queue.size());
    for (Behaviour* b : queue) {
        b->inStartQueue_ = false;
        ids.push_back(b->GetObjectId());
    }
    for (ObjectId id : ids) {
        auto* b = static_cast<Behaviour*>(ObjectRegistry::Resolve(id));
        // One that was disabled since is dropped here; enabling it again queues it anew, as
        // started_ is still false.
        if (!b || b->started_ || !b->activeAndEnabled_ || b->destroyRequested_) continue;
        b->started_ = true;
        Call(b, "Start", &Behaviour::Start);
    }
}

void World::RunTick(int list, void (Behaviour::*fn)()) {
    static const char* names[3] = {"Update", "FixedUpdate", "LateUpdate"};
    auto& v = tick_[list];
    // The count is taken up front, so behaviours added during the pass wait for the next one.
    // Indexing stays valid if the list is reallocated meanwhile.
    size_t count = v.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = v[i];
        if (!b || !b->activeAndEnabled_ || !b->started_) continue;
        Call(b, names[list], fn);
    }
}

// Carries leftover time from frame to frame. With a step of 0.02 s and frames of 1/60 s, the first
// frame runs no step and the next five run one each: six frames, five steps, 0.1 s.
void World::FixedSteps() {
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    float frameDelta = time_.deltaTime;
    // The small tolerance keeps rounding in the sum from putting a due step off to the next frame.
    while (fixedAccumulator_ + 1e-9 >= step && steps < time_.maxFixedStepsPerFrame) {
        time_.inFixedTimeStep = true;
        // Code that reads deltaTime during a fixed step gets the step length; the frame's own
        // value is put back after the loop.
        time_.deltaTime = time_.fixedDeltaTime;
        time_.fixedTime += step;
        RunTick(1, &Behaviour::FixedUpdate);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(time_.fixedDeltaTime);
        routines_.RunFixedPass();
        fixedAccumulator_ -= step;
        ++steps;
    }
    // Past the cap the backlog is dropped rather than run later in a burst.
    if (steps == time_.maxFixedStepsPerFrame && fixedAccumulator_ > step) fixedAccumulator_ = 0;
    time_.inFixedTimeStep = false;
    time_.deltaTime = frameDelta;
}

void World::RunFrame(float unscaledDelta) {
    inFrame_ = true;
    time_.unscaledDeltaTime = unscaledDelta;
    // The cap applies before the scale: a 0.5 s hitch with a maximum of 0.1 and a time scale of 2
    // gives 0.2.
    time_.deltaTime = std::min(unscaledDelta, time_.maximumDeltaTime) * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledDelta;
    time_.realtimeSinceStartup += unscaledDelta;
    ++time_.frameCount;
    routines_.SetClocks(time_.time, time_.unscaledTime, time_.frameCount);

    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameBegin();
    // Start comes before the tick passes, which skip behaviours that have not started.
    RunStarts();
    FixedSteps();
    RunTick(0, &Behaviour::Update);
    routines_.RunFramePass();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnUpdate();
    RunTick(2, &Behaviour::LateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnLateUpdate();

    // Freed only now, after the tick passes, so pointers to objects destroyed during the frame
    // held until here.
    ProcessDestroys();
    CompactTickLists();
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        // Cleared before the load, so a LoadScene made by an Awake of the new scene is kept for
        // the next frame.
        pendingScene_ = -1;
        DoSceneLoad(index);
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameEnd();
    inFrame_ = false;
}

// ---- application life ----------------------------------------------------------------------------

namespace {
template <class F>
void ForEachAwakeBehaviour(const std::vector<std::unique_ptr<GameObject>>& objects, F&& f) {
    // Ids are gathered before the first call, because a callback may create objects and reallocate
    // the list. A disabled behaviour is included as long as it was awakened and its object is
    // active.
    std::vector<ObjectId> ids;
    for (auto& go : objects)
        for (auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awakeCalled() && go->activeInHierarchy())
                ids.push_back(b->GetObjectId());
    for (ObjectId id : ids)
        if (auto* b = static_cast<Behaviour*>(ObjectRegistry::Resolve(id))) f(b);
}
}  // namespace

void World::SendApplicationPause(bool paused) {
    ForEachAwakeBehaviour(objects_, [&](Behaviour* b) { Guard(b, "OnApplicationPause", [&] { b->OnApplicationPause(paused); }); });
}

void World::SendApplicationFocus(bool focused) {
    ForEachAwakeBehaviour(objects_, [&](Behaviour* b) { Guard(b, "OnApplicationFocus", [&] { b->OnApplicationFocus(focused); }); });
}

void World::Quit() {
    ForEachAwakeBehaviour(objects_, [&](Behaviour* b) { Guard(b, "OnApplicationQuit", [&] { b->OnApplicationQuit(); }); });
    // Step and StepFrames test this before each frame, so a frame already running is finished.
    quitRequested_ = true;
}

// ---- systems ---------------------------------------------------------------------------------------

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
    WorldSystem* raw = system.get();
    systemsByType_[type] = raw;
    // Goes after systems of equal order, so ties run in the order they were added: with orders 10,
    // 20, 20, 30, a new 20 lands just before the 30.
    auto it = std::upper_bound(systems_.begin(), systems_.end(), raw->Order(),
                               [](int order, const std::unique_ptr<WorldSystem>& s) { return order < s->Order(); });
    systems_.insert(it, std::move(system));
}

}  // namespace engine

// World: the running game. It owns the objects of the loaded scene and of the kept-across-loads
// set, the clocks, the routine scheduler, the scene registry, the facilities (systems) and the
// services (preferences, clocks, random, ...), and runs frames.
//
// Frame order: input and frame-begin systems, Start of new behaviours, fixed steps (FixedUpdate,
// physics, fixed routines), Update, routines, update systems (animation, tweens), LateUpdate,
// late systems (cameras, audio), then delayed and pending destroys and a requested scene load.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/WorldSystem.h"

namespace engine {

using SceneBuilder = std::function<void(World&)>;
// A prefab builds an object tree and returns its root.
using Prefab = std::function<GameObject*(World&)>;

struct SceneInfo {
    int buildIndex = 0;
    std::string name;
    SceneBuilder build;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world being run (the most recently made one that is still alive). Game statics that the
    // game reaches without an object (save facade, wallets' static operations) use it.
    static World* Current() noexcept;

    // ---- objects -----------------------------------------------------------------------------
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds a prefab: Awake/OnEnable of the whole tree run after it is built.
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    // Marks an object (with its children) or a component for destruction at the end of the frame.
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component, float delaySeconds = 0);
    // Keeps a root object (and its children) across scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // A build scope: objects and components made inside it get Awake/OnEnable when the outermost
    // scope ends, in creation order. Scene loads and Instantiate open one.
    void BeginBuild();
    void EndBuild();

    // ---- look-ups (loaded scene and kept objects; inactive ones on request) ----------------------
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view name) const;  // active objects only
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const noexcept { return objects_; }
    // Increases whenever an object is created or freed, re-parented or moved to another scene, so
    // what is worked out from the whole hierarchy (the order of root objects) is redone only then.
    uint64_t hierarchyVersion() const noexcept { return hierarchyVersion_; }

    // ---- scenes --------------------------------------------------------------------------------
    void RegisterScene(int buildIndex, std::string name, SceneBuilder build);
    const SceneInfo* GetSceneInfo(int buildIndex) const;
    int sceneCountInBuildSettings() const noexcept { return int(scenes_.size()); }
    // Requests a load at the end of the frame (the last request of a frame wins).
    void LoadScene(int buildIndex);
    // Loads at once; for runners and tests, never from inside a frame.
    bool OpenScene(int buildIndex);
    int activeSceneIndex() const noexcept { return activeScene_; }
    const std::string& activeSceneName() const;
    bool sceneLoadPending() const noexcept { return pendingScene_ >= 0; }
    Event<int>& sceneLoaded() noexcept { return sceneLoaded_; }

    // ---- time ----------------------------------------------------------------------------------
    const TimeState& time() const noexcept { return time_; }
    void SetTimeScale(float scale);
    void SetFixedDeltaTime(float seconds);
    void SetMaxFixedStepsPerFrame(int steps) { time_.maxFixedStepsPerFrame = steps; }
    // Frame length used by Step (default 1/60 s).
    void SetFrameSeconds(float seconds) { frameSeconds_ = seconds; }
    float frameSeconds() const noexcept { return frameSeconds_; }

    // Runs whole frames of frameSeconds() until `seconds` have passed (at least one frame).
    void Step(float seconds);
    void StepFrames(int frames);
    // One frame with the given unscaled delta (the desktop's real frame time).
    void RunFrame(float unscaledDelta);
    bool inFrame() const noexcept { return inFrame_; }

    // ---- application life ----------------------------------------------------------------------
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // OnApplicationQuit to every behaviour; the runner then stops.
    void Quit();
    bool quitRequested() const noexcept { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // ---- routines, systems, services -----------------------------------------------------------
    RoutineScheduler& routines() noexcept { return routines_; }

    template <class T>
    T& GetSystem();
    template <class T>
    T* FindSystem() const;

    // Services: any object, one per type (preferences store, clock, random, ad network, ...).
    template <class T>
    void SetService(std::shared_ptr<T> service);
    template <class T>
    T* GetService() const;

    // Engine internals used by components.
    void OnBehaviourEnabledChanged(Behaviour* b);
    // Runs the callbacks of one object's components after its activeInHierarchy changed.
    void ApplyActiveChange(GameObject* go);
    // Tells the systems that an object's layer changed.
    void OnLayerChanged(GameObject& go);

private:
    friend class GameObject;

    struct DelayedDestroy {
        ObjectId target;
        double dueTime;
    };

    void RegisterComponent(Component* c, unsigned tickFlags);
    void Awaken(Component* c);
    void SetBehaviourActive(Behaviour* b, bool active);
    void RunStarts();
    void RunTick(int list, void (Behaviour::*fn)());
    void FixedSteps();
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    // Takes a dying behaviour off the tick lists and the start queue.
    void Unlist(Behaviour* b);
    void DoSceneLoad(int buildIndex);
    void CompactTickLists();
    void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
    void Call(Behaviour* b, const char* what, void (Behaviour::*fn)());
    template <class F>
    void Guard(Component* c, const char* what, F&& fn);

    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t nextCreationOrder_ = 1;
    uint64_t hierarchyVersion_ = 1;
    std::vector<Behaviour*> tick_[3];
    bool tickDirty_ = false;
    std::vector<Behaviour*> startQueue_;
    std::vector<Component*> pendingAwake_;
    int buildDepth_ = 0;
    // By id: an OnDestroy may queue a piece of a tree that is freed before the queue is read.
    std::vector<ObjectId> destroyQueue_;
    std::vector<ObjectId> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayed_;

    std::vector<SceneInfo> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    Event<int> sceneLoaded_;

    TimeState time_;
    float frameSeconds_ = 1.0f / 60.0f;
    double fixedAccumulator_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;

    RoutineScheduler routines_;

    std::unordered_map<std::type_index, WorldSystem*> systemsByType_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;  // sorted by Order()
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;

    World* previousCurrent_ = nullptr;
};

// ---- templates ------------------------------------------------------------------------------

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (auto& go : objects_) {
        if (go->destroyRequested_ || (!includeInactive && !go->activeInHierarchy())) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& go : objects_) {
        if (go->destroyRequested_ || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

template <class T>
T& World::GetSystem() {
    static_assert(std::is_base_of_v<WorldSystem, T>, "GetSystem<T>: T must derive from engine::WorldSystem");
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    if (it != systemsByType_.end()) return *static_cast<T*>(it->second);
    auto sys = std::make_unique<T>(*this);
    T* raw = sys.get();
    AddSystem(std::type_index(typeid(T)), std::move(sys));
    return *raw;
}

template <class T>
T* World::FindSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
void World::SetService(std::shared_ptr<T> service) {
    services_[std::type_index(typeid(T))] = std::static_pointer_cast<void>(std::move(service));
}

template <class T>
T* World::GetService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
}

}  // namespace engine

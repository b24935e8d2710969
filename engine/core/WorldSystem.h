// A facility of the world that hooks into the frame (physics, navigation, audio, tweens, UI,
// cameras, input). Systems are made on first use through World::GetSystem<T>() and called in the
// order of their `Order()`.
#pragma once

namespace engine {

class World;
class GameObject;

class WorldSystem {
public:
    explicit WorldSystem(World& world) : world_(world) {}
    virtual ~WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    // Lower runs first within each phase.
    virtual int Order() const { return 0; }

    virtual void OnFrameBegin() {}              // before Start/FixedUpdate/Update (input)
    virtual void OnFixedStep(float dt) {}       // after the behaviours' FixedUpdate
    virtual void OnUpdate() {}                  // after Update and the routines' pass
    virtual void OnLateUpdate() {}              // after LateUpdate
    virtual void OnFrameEnd() {}                // after the destroy sweep and any scene load
    virtual void OnSceneUnloading() {}          // before the objects of the old scene go
    virtual void OnSceneBuilt(int buildIndex) {} // after a scene's objects are made, before Awake
    virtual void OnLayerChanged(GameObject& go) {} // at once, when an object's layer changed

    World& world() const { return world_; }

private:
    World& world_;
};

}  // namespace engine

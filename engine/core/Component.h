// Component: a piece of an object. Behaviour adds the engine callbacks game code overrides.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

struct TimeState;
class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const noexcept { return gameObject_; }
    Transform* transform() const noexcept { return transform_; }
    World& world() const noexcept { return *world_; }

    // The world's clocks for this frame.
    const TimeState& Time() const noexcept;

    // Shortcuts to the owning object.
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;
    template <class T>
    T* GetComponent() const;

    std::string DescribeForLog() const override;
    // Demangled type name, for logs and tools.
    std::string TypeName() const;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    World* world_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, which it keeps for life: no hop through the object
    bool destroyRequested_ = false;
};

// Which per-frame lists a behaviour sits on; set by AddComponent from the overrides of the type.
enum TickFlags : unsigned {
    kTickNone = 0,
    kTickUpdate = 1u << 0,
    kTickFixedUpdate = 1u << 1,
    kTickLateUpdate = 1u << 2,
};

// A component with the engine's callbacks. Order: Awake when the object is first active (after the
// whole scene or prefab is built), OnEnable, Start before the first Update, then Update /
// FixedUpdate / LateUpdate each frame while active and enabled, OnDisable, OnDestroy.
class Behaviour : public Component {
public:
    bool enabled() const noexcept { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const noexcept { return activeAndEnabled_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics contacts: the other collider, or the collision record for solid contacts.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // Application life: pause (minimised / resumed), focus, quit.
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    bool awakeCalled() const noexcept { return awakeCalled_; }
    bool started() const noexcept { return started_; }

    // Timed routines owned by this behaviour. They stop when it is destroyed or its object is
    // deactivated. Starting one on an inactive object logs a warning and returns an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

private:
    friend class World;
    friend class GameObject;
    unsigned tickFlags_ = kTickNone;
    bool enabled_ = true;
    bool activeAndEnabled_ = false;
    bool awakeCalled_ = false;
    bool started_ = false;
    bool inStartQueue_ = false;
    int tickIndex_[3] = {-1, -1, -1};
};

}  // namespace engine

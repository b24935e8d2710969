// Animator: plays an AnimatorController on an object. Behaviours set its parameters (by name, or
// by the hashed id from StringToHash for per-frame use), fire triggers, play states by name, and
// register handlers for the animation events of its states. The animation system advances every
// enabled animator once per frame in the update phase, on scaled time unless its update mode says
// unscaled. There is no pose: a state is a named clock with a length, which is what game code
// reads and reacts to.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode {
    Normal,        // scaled time: stops while the game is paused
    UnscaledTime,  // real time: menus and pause screens
};

// The current state as Animator::GetCurrentAnimatorStateInfo reports it.
struct AnimatorStateInfo {
    std::string_view name;   // valid while the controller lives; empty without one
    int nameHash = 0;
    float normalizedTime = 0;  // passes so far: 0.5 halfway through the first, 2.25 into the third
    float length = 0;          // seconds of one pass at speed 1
    bool loop = false;
    float speed = 1;           // the state's own speed

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public Behaviour {
    struct Value {  // one parameter; only the field of its kind is used
        float f = 0;
        int i = 0;
        bool b = false;
    };

public:
    using EventHandler = std::function<void(const AnimationEvent&)>;

    float speed = 1;  // multiplies the time of every state; 0 holds, below 0 counts as 0
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off: when the object is deactivated the animator returns to the default state and the
    // parameters to their defaults.
    bool keepAnimatorStateOnDisable = false;

    // The id of a parameter or state name, for the id overloads below.
    static int StringToHash(std::string_view name) noexcept { return AnimatorNameHash(name); }

    // Starts the controller's default state with default parameters; nullptr removes it.
    void SetController(AnimatorControllerPtr controller);
    const AnimatorController* runtimeAnimatorController() const noexcept { return controller_.get(); }

    // ---- parameters: an unknown name or a mismatched kind logs a warning once and does nothing -----
    void SetBool(std::string_view name, bool value) { SetValue(StringToHash(name), AnimatorParameterType::Bool, {.b = value}, name); }
    void SetBool(int id, bool value) { SetValue(id, AnimatorParameterType::Bool, {.b = value}, {}); }
    bool GetBool(std::string_view name) const { return GetValue(StringToHash(name), AnimatorParameterType::Bool, name).b; }
    bool GetBool(int id) const { return GetValue(id, AnimatorParameterType::Bool, {}).b; }
    void SetFloat(std::string_view name, float value) { SetValue(StringToHash(name), AnimatorParameterType::Float, {.f = value}, name); }
    void SetFloat(int id, float value) { SetValue(id, AnimatorParameterType::Float, {.f = value}, {}); }
    float GetFloat(std::string_view name) const { return GetValue(StringToHash(name), AnimatorParameterType::Float, name).f; }
    float GetFloat(int id) const { return GetValue(id, AnimatorParameterType::Float, {}).f; }
    void SetInteger(std::string_view name, int value) { SetValue(StringToHash(name), AnimatorParameterType::Int, {.i = value}, name); }
    void SetInteger(int id, int value) { SetValue(id, AnimatorParameterType::Int, {.i = value}, {}); }
    int GetInteger(std::string_view name) const { return GetValue(StringToHash(name), AnimatorParameterType::Int, name).i; }
    int GetInteger(int id) const { return GetValue(id, AnimatorParameterType::Int, {}).i; }
    // A trigger stays set until a transition that tests it fires (or ResetTrigger).
    void SetTrigger(std::string_view name) { SetValue(StringToHash(name), AnimatorParameterType::Trigger, {.b = true}, name); }
    void SetTrigger(int id) { SetValue(id, AnimatorParameterType::Trigger, {.b = true}, {}); }
    void ResetTrigger(std::string_view name) { SetValue(StringToHash(name), AnimatorParameterType::Trigger, {.b = false}, name); }
    void ResetTrigger(int id) { SetValue(id, AnimatorParameterType::Trigger, {.b = false}, {}); }
    bool GetTrigger(int id) const { return GetValue(id, AnimatorParameterType::Trigger, {}).b; }
    bool HasParameter(int id) const { return controller_ && controller_->FindParameter(id) >= 0; }

    // ---- states --------------------------------------------------------------------------------
    // Switches to a state at once, at `normalizedTime`; its events at or after that time fire as
    // it plays on. An unknown state logs a warning.
    void Play(std::string_view stateName, float normalizedTime = 0) { Play(StringToHash(stateName), normalizedTime, stateName); }
    void Play(int stateHash, float normalizedTime = 0) { Play(stateHash, normalizedTime, {}); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

    // ---- events --------------------------------------------------------------------------------
    // Calls `handler` for every event named `functionName` of any state. Several handlers may share
    // a name; they run in the order added. With an `owner`, the handler is skipped once the owner
    // is destroyed, so a behaviour can capture itself safely.
    void AddEventHandler(std::string functionName, EventHandler handler, Behaviour* owner = nullptr);
    // Removes every handler registered with this owner.
    void RemoveEventHandlers(const Behaviour* owner);

    // ---- bones ---------------------------------------------------------------------------------
    // A bone of the character below this object: one mapped with SetBone, else the first
    // transform in the hierarchy named `boneName` (or ending in ":" + boneName, as rig exports
    // name them). nullptr when there is none. Look-ups are cached; cache the result per frame.
    Transform* GetBoneTransform(std::string_view boneName);
    void SetBone(std::string boneName, Transform* bone);

    // Back to the default state at 0 with default parameters.
    void Rebind();

    // Engine internals: one frame of `deltaSeconds` (the animation system passes the clock of
    // the update mode).
    void Advance(float deltaSeconds);
    int systemIndex = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Handler {
        EventHandler fn;
        Ref<Behaviour> owner;
        bool hasOwner;
        const Behaviour* ownerKey;
    };
    struct NamedHandlers {
        std::string name;
        std::vector<Handler> handlers;
    };
    struct Bone {
        std::string name;
        Ref<Transform> transform;
    };

    void Play(int stateHash, float normalizedTime, std::string_view nameForLog);
    int ParameterFor(int id, AnimatorParameterType type, std::string_view nameForLog) const;
    void SetValue(int id, AnimatorParameterType type, Value value, std::string_view nameForLog);
    Value GetValue(int id, AnimatorParameterType type, std::string_view nameForLog) const;
    void EnterState(int index, double normalizedTime);
    double StateRate() const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    bool ExitTimeReached(const AnimatorController::Transition& t) const;
    bool TryTransitions();
    void FireEvents(double from, double to, bool includeFrom);
    void Fire(const AnimatorController::Event& e);
    void RebuildHandlerTable();

    AnimatorControllerPtr controller_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;        // normalized time of the current state
    double lastFrom_ = 0;    // the window the last advance covered, for exit times
    double lastTo_ = 0;
    bool includeStart_ = true;  // the next advance also fires events exactly at its start
    bool lastIncludedFrom_ = false;  // the last advance did
    uint32_t stateSerial_ = 0;  // counts state changes, so an event handler's Play stops the old state's events
    std::vector<NamedHandlers> handlers_;
    std::vector<int> handlersByEvent_;  // index into handlers_ by the controller's event name id; -1: none
    std::vector<bool> warnedMissingReceiver_;
    mutable std::vector<int> warnedParameters_;
    std::vector<Bone> bones_;
};

}  // namespace engine

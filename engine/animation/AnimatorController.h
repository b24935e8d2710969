// AnimatorController: the state machine an Animator plays, held as data: parameters with their
// defaults, states with their lengths (seconds), loop flags and events at set normalized times, and
// transitions from a state (or from any state) on conditions over the parameters, optionally after
// an exit time. Build it once, then hand it to any number of animators; an animator compiles it on
// first use (names become indices, mistakes are logged and the faulty part dropped), so changes
// after that are not seen.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The hashed id of a state or parameter name (FNV-1a), as Animator::StringToHash gives it.
int AnimatorNameHash(std::string_view name) noexcept;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

// A call to a handler that behaviours registered on the animator under `functionName`.
struct AnimationEvent {
    float time = 0;  // normalized time of the state, in [0, 1]
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of one pass at speed 1 (more than 0)
    bool loop = false;
    float speed = 1;   // multiplies the animator's speed
    // Optional float parameter that multiplies the speed too (a walk cycle that follows the walk
    // speed); empty for none.
    std::string speedParameter;
    std::vector<AnimationEvent> events;

    AnimatorState& AddEvent(float normalizedTime, std::string functionName, float floatParameter = 0) {
        AnimationEvent& e = events.emplace_back();
        e.time = normalizedTime;
        e.functionName = std::move(functionName);
        e.floatParameter = floatParameter;
        return *this;
    }
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are used up
    // With an exit time the transition may only fire once the state has played that far: for a
    // looping state with an exit time below 1, in the frame each pass crosses it; otherwise from
    // the frame the state's normalized time reaches it on.
    bool hasExitTime = false;
    float exitTime = 1;
    // Any-state transitions only: may restart the state they lead to.
    bool canTransitionToSelf = false;
    float offset = 0;  // normalized time the target state starts at

    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If,
                             float threshold = 0) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& ExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller") : name_(std::move(name)) {}

    const std::string& name() const noexcept { return name_; }

    // ---- building ------------------------------------------------------------------------------
    AnimatorController& AddFloat(std::string name, float defaultValue = 0);
    AnimatorController& AddInt(std::string name, int defaultValue = 0);
    AnimatorController& AddBool(std::string name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string name);
    // The first state added is the default one unless SetDefaultState names another.
    AnimatorState& AddState(std::string name, float lengthSeconds = 1, bool loop = false);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }

    // ---- compiled form (engine internals, valid after Compile) --------------------------------------
    struct Condition {
        int parameter;
        AnimatorParameterType type;
        AnimatorConditionMode mode;
        float threshold;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        bool canTransitionToSelf;
        float offset;
    };
    struct Event {
        float time;
        int nameId;  // index into eventNames()
        const AnimationEvent* source;
    };
    struct CompiledState {
        int nameHash;
        int speedParameter;  // -1: none
        std::vector<int> transitions;  // own transitions, in the order added
        std::vector<Event> events;     // by time
    };

    // Resolves names to indices once; later calls do nothing.
    void Compile();
    bool compiled() const noexcept { return compiled_; }
    const std::vector<AnimatorParameter>& parameters() const noexcept { return parameters_; }
    const std::vector<int>& parameterHashes() const noexcept { return parameterHashes_; }
    const std::deque<AnimatorState>& states() const noexcept { return states_; }
    const std::vector<CompiledState>& compiledStates() const noexcept { return compiledStates_; }
    const std::vector<Transition>& transitions() const noexcept { return compiledTransitions_; }
    const std::vector<int>& anyStateTransitions() const noexcept { return anyStateTransitions_; }
    const std::vector<std::string>& eventNames() const noexcept { return eventNames_; }
    int defaultStateIndex() const noexcept { return defaultStateIndex_; }
    int FindState(int nameHash) const;
    int FindParameter(int nameHash) const;
    int FindEventName(std::string_view name) const;

private:
    AnimatorController& AddParameter(AnimatorParameter p);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::deque<AnimatorState> states_;  // a deque keeps references from AddState valid
    std::deque<AnimatorTransition> transitions_;
    std::string defaultState_;

    bool compiled_ = false;
    std::vector<int> parameterHashes_;
    std::vector<CompiledState> compiledStates_;
    std::vector<Transition> compiledTransitions_;
    std::vector<int> anyStateTransitions_;
    std::vector<std::string> eventNames_;
    int defaultStateIndex_ = -1;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace engine

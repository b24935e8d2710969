/*
 * Plays one controller state at a time, advancing a clock counted in passes of the state, firing
 * the events inside each frame's time window and then trying transitions. Every state change goes
 * through EnterState, which raises a serial number; code that has called out to handlers compares
 * serials to learn whether the state was replaced meanwhile. Parameter values sit in an array
 * parallel to the controller's parameters, and event names resolve to handler lists through a
 * table rebuilt when the controller or the handlers change.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// A frame that spans more passes of a looping state than this fires the events of the first ones
// only (a state of a few milliseconds after a long hitch).
constexpr int kMaxPassesPerFrame = 64;
}  // namespace

void Animator::OnEnable() { world().GetSystem<AnimationSystem>().Register(this); }

void Animator::OnDisable() {
    world().GetSystem<AnimationSystem>().Unregister(this);
    // Unless the flag is set, disabling puts parameters back to their defaults and restarts the
    // default state.
    if (!keepAnimatorStateOnDisable) Rebind();
}

void Animator::SetController(AnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    if (controller_) controller_->Compile();
    // Another controller may define the ids that were missing before, so each may warn once again.
    warnedParameters_.clear();
    Rebind();
    RebuildHandlerTable();
}

void Animator::Rebind() {
    // Refilled in the controller's parameter order, because an index found by FindParameter is
    // used directly on this array.
    values_.clear();
    // Stays -1 without a controller, which makes Advance and the state query return early.
    state_ = -1;
    if (!controller_) return;
    for (auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    EnterState(controller_->defaultStateIndex(), 0);
}

// ---- parameters --------------------------------------------------------------------------------

int Animator::ParameterFor(int id, AnimatorParameterType type, std::string_view nameForLog) const {
    // Gives the parameter's index only if its type matches as well. On -1 SetValue drops the write
    // and GetValue returns a default Value.
    int p = controller_ ? controller_->FindParameter(id) : -1;
    if (p >= 0 && controller_->parameters()[size_t(p)].type == type) return p;
    // One warning per id, so code that sets a missing parameter every frame doesn't flood the log.
    if (std::find(warnedParameters_.begin(), warnedParameters_.end(), id) == warnedParameters_.end()) {
        warnedParameters_.push_back(id);
        std::string name = nameForLog.empty() ? fmt::format("with id {}", id) : fmt::format("'{}'", nameForLog);
        if (!controller_)
            Log::Warning(fmt::format("Animator has no controller; parameter {} is ignored", name), this);
        else if (p < 0)
            Log::Warning(fmt::format("Parameter {} does not exist.", name), this);
        else
            Log::Warning(fmt::format("Parameter {} is of another type.", name), this);
    }
    return -1;
}

void Animator::SetValue(int id, AnimatorParameterType type, Value value, std::string_view nameForLog) {
    int p = ParameterFor(id, type, nameForLog);
    if (p >= 0) values_[size_t(p)] = value;
}

Animator::Value Animator::GetValue(int id, AnimatorParameterType type, std::string_view nameForLog) const {
    int p = ParameterFor(id, type, nameForLog);
    return p >= 0 ? values_[size_t(p)] : Value{};
}

// ---- states ------------------------------------------------------------------------------------

void Animator::EnterState(int index, double normalizedTime) {
    // Time is in passes, so 2.25 means a quarter into the third pass. The last window shrinks to a
    // point here, so exit times are not tested against the window of the state just left. The
    // serial rises even when the same state is entered again, which lets callers notice a replay.
    state_ = index;
    time_ = lastFrom_ = lastTo_ = normalizedTime;
    // Closes the next window at its start; otherwise an event placed exactly at the entry time
    // would be missed.
    includeStart_ = true;
    lastIncludedFrom_ = false;
    ++stateSerial_;
}

void Animator::Play(int stateHash, float normalizedTime, std::string_view nameForLog) {
    int index = controller_ ? controller_->FindState(stateHash) : -1;
    if (index < 0) {
        std::string name = nameForLog.empty() ? fmt::format("with id {}", stateHash) : fmt::format("'{}'", nameForLog);
        Log::Warning(fmt::format("Animator.Play: state {} could not be found", name), this);
        return;
    }
    EnterState(index, std::max(0.0f, normalizedTime));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (!controller_ || state_ < 0) return {};
    const AnimatorState& s = controller_->states()[size_t(state_)];
    // The time is not wrapped for looping states: its whole part counts finished passes.
    return {s.name, controller_->compiledStates()[size_t(state_)].nameHash, float(time_), s.length, s.loop, s.speed};
}

// Passes per second. A 2 s state at speed 1.5, with a speed parameter of 2 and an animator speed
// of 1, gives 1.5 * 2 / 2 = 1.5. A negative product becomes 0, so states hold and never play
// backwards.
double Animator::StateRate() const {
    const AnimatorState& s = controller_->states()[size_t(state_)];
    int sp = controller_->compiledStates()[size_t(state_)].speedParameter;
    double rate = double(speed) * s.speed * (sp >= 0 ? values_[size_t(sp)].f : 1.0f) / s.length;
    return std::max(0.0, rate);
}

// ---- the frame ---------------------------------------------------------------------------------

// One frame: play the current state on, firing the events it passes, then take the first
// transition whose conditions hold (any-state transitions first). A state entered by a transition
// fires its events at its start time at once; one entered by Play fires them on the next frame.
void Animator::Advance(float deltaSeconds) {
    // No time, no change: a paused game holds animators on scaled time, transitions included.
    if (!controller_ || state_ < 0 || !(deltaSeconds > 0)) return;
    double from = time_;
    double to = from + double(deltaSeconds) * StateRate();
    bool includeFrom = includeStart_;
    includeStart_ = false;
    // The clock and window are stored before events fire, because a handler may call Play and its
    // EnterState must have the last word.
    time_ = to;
    lastFrom_ = from;
    lastTo_ = to;
    lastIncludedFrom_ = includeFrom;
    uint32_t serial = stateSerial_;
    FireEvents(from, to, includeFrom);
    if (serial != stateSerial_) return;  // an event handler played another state
    if (TryTransitions() && serial + 1 == stateSerial_) {
        // The events at the entry time fire right here, so the flag is cleared to keep the next
        // frame from firing them again.
        includeStart_ = false;
        FireEvents(time_, time_, true);
    }
}

// All conditions must hold, and an empty list holds. Triggers share the bool field, and ints are
// compared with the threshold as floats.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const auto& c : t.conditions) {
        const Value& v = values_[size_t(c.parameter)];
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If: ok = v.b; break;
            case AnimatorConditionMode::IfNot: ok = !v.b; break;
            case AnimatorConditionMode::Greater:
                ok = c.type == AnimatorParameterType::Float ? v.f > c.threshold : float(v.i) > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = c.type == AnimatorParameterType::Float ? v.f < c.threshold : float(v.i) < c.threshold;
                break;
            case AnimatorConditionMode::Equals: ok = float(v.i) == c.threshold; break;
            case AnimatorConditionMode::NotEqual: ok = float(v.i) != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorController::Transition& t) const {
    if (!t.hasExitTime) return true;
    const AnimatorState& s = controller_->states()[size_t(state_)];
    double e = t.exitTime;
    // These cases compare total time, so they stay true once reached: an exit time of 2.5 on a
    // looping state holds from the middle of the third pass on. Below, with an exit time of 0.75,
    // the window 1.7 to 1.8 crosses it, as floor(1.05) = 1 exceeds floor(0.95) = 0, while 1.8 to
    // 1.9 gives 1 and 1 and does not.
    if (!s.loop || e >= 1.0) return lastTo_ >= e;
    // Looping with an exit time inside the pass: the frame whose window crosses it in some pass.
    return std::floor(lastTo_ - e) > std::floor(lastFrom_ - e) ||
           (lastIncludedFrom_ && lastFrom_ - e == std::floor(lastFrom_ - e));
}

bool Animator::TryTransitions() {
    auto tryOne = [&](int index) {
        const auto& t = controller_->transitions()[size_t(index)];
        // A negative source marks an any-state transition. Without this test, one whose condition
        // stays true would restart its own target every frame.
        if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) return false;
        if (!ExitTimeReached(t) || !ConditionsHold(t)) return false;
        // Triggers are used up only when the transition is really taken; one blocked by its exit
        // time or another condition leaves them set for a later frame.
        for (const auto& c : t.conditions)
            if (c.type == AnimatorParameterType::Trigger) values_[size_t(c.parameter)].b = false;
        EnterState(t.to, std::max(0.0f, t.offset));
        return true;
    };
    for (int i : controller_->anyStateTransitions())
        if (tryOne(i)) return true;
    for (int i : controller_->compiledStates()[size_t(state_)].transitions)
        if (tryOne(i)) return true;
    return false;
}

// Fires the events of the current state whose times fall in (from, to] (or [from, to]), pass by
// pass for a looping state, in time order.
void Animator::FireEvents(double from, double to, bool includeFrom) {
    const auto& events = controller_->compiledStates()[size_t(state_)].events;
    if (events.empty()) return;
    const bool loop = controller_->states()[size_t(state_)].loop;
    const uint32_t serial = stateSerial_;
    // Open at the start and closed at the end, so an event on the border of two frames fires in
    // the first of them only.
    auto inWindow = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    if (!loop) {
        for (const auto& e : events) {
            if (inWindow(e.time)) Fire(e);
            if (serial != stateSerial_) return;
        }
        return;
    }
    // For a window from 0.9 to 2.2 and an event at 0.5, passes 0, 1 and 2 offer 0.5, 1.5 and 2.5,
    // and only 1.5 lies inside.
    double firstPass = std::floor(from);
    double lastPass = std::min(std::floor(to), firstPass + kMaxPassesPerFrame);
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const auto& e : events) {
            if (inWindow(pass + e.time)) Fire(e);
            // A handler that changed the state ends the walk, since the remaining events belong to
            // the state that was left.
            if (serial != stateSerial_) return;
        }
    }
}

void Animator::Fire(const AnimatorController::Event& e) {
    // The event's name id indexes the table, which gives a position in handlers_ or -1 when nobody
    // registered that name.
    int slot = size_t(e.nameId) < handlersByEvent_.size() ? handlersByEvent_[size_t(e.nameId)] : -1;
    bool anyone = false;
    // Handlers may add handlers; walk by index and call a copy.
    for (size_t k = 0; slot >= 0 && k < handlers_[size_t(slot)].handlers.size(); ++k) {
        Handler h = handlers_[size_t(slot)].handlers[k];
        // A handler registered with an owner is skipped once that reference is empty; it doesn't
        // count as a receiver either.
        if (h.hasOwner && !h.owner) continue;
        anyone = true;
        // A throwing handler is logged and the ones after it still run.
        try {
            h.fn(*e.source);
        } catch (const std::exception& ex) {
            Log::Error(fmt::format("Exception in animation event '{}': {}", e.source->functionName, ex.what()), this);
        }
    }
    if (!anyone && !warnedMissingReceiver_[size_t(e.nameId)]) {
        warnedMissingReceiver_[size_t(e.nameId)] = true;
        Log::Warning(fmt::format("AnimationEvent '{}' on state '{}' has no receiver", e.source->functionName,
                                 controller_->states()[size_t(state_)].name),
                     this);
    }
}

// ---- events ------------------------------------------------------------------------------------

void Animator::AddEventHandler(std::string functionName, EventHandler handler, Behaviour* owner) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const NamedHandlers& n) { return n.name == functionName; });
    if (it == handlers_.end()) {
        handlers_.push_back({std::move(functionName), {}});
        it = handlers_.end() - 1;
    }
    // The Ref tells whether the owner still exists, while the raw pointer serves only as a key for
    // removal.
    it->handlers.push_back({std::move(handler), Ref<Behaviour>(owner), owner != nullptr, owner});
    RebuildHandlerTable();
}

// Emptied name lists stay in place, so the positions held in handlersByEvent_ remain valid without
// a rebuild. Handlers added without an owner are not removed, even when null is passed.
void Animator::RemoveEventHandlers(const Behaviour* owner) {
    for (auto& n : handlers_)
        std::erase_if(n.handlers, [&](const Handler& h) { return h.hasOwner && h.ownerKey == owner; });
}

// Builds one entry per event name of the controller, in name id order, and lets missing receivers
// warn again.
void Animator::RebuildHandlerTable() {
    handlersByEvent_.clear();
    warnedMissingReceiver_.clear();
    if (!controller_) return;
    for (const std::string& name : controller_->eventNames()) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const NamedHandlers& n) { return n.name == name; });
        handlersByEvent_.push_back(it == handlers_.end() ? -1 : int(it - handlers_.begin()));
    }
    warnedMissingReceiver_.assign(handlersByEvent_.size(), false);
}

// ---- bones -------------------------------------------------------------------------------------

void Animator::SetBone(std::string boneName, Transform* bone) {
    for (auto& b : bones_)
        if (b.name == boneName) {
            b.transform = bone;
            return;
        }
    bones_.push_back({std::move(boneName), bone});
}

// Bones set or found earlier are answered from bones_. An entry whose transform is gone falls
// through to a new search, and SetBone then refreshes it.
Transform* Animator::GetBoneTransform(std::string_view boneName) {
    for (auto& b : bones_)
        if (b.name == boneName && b.transform) return b.transform.Get();
    auto matches = [&](const std::string& n) {
        if (n == boneName) return true;
        // Accepts a prefix ending in a colon: "rig:Hand" matches "Hand", but "LeftHand" does not.
        return n.size() > boneName.size() && n.ends_with(boneName) && n[n.size() - boneName.size() - 1] == ':';
    };
    // Breadth first, so the bone nearest the root wins over a same-named prop deeper down.
    std::vector<Transform*> queue{transform()};
    // The queue grows while it is walked, hence the index. Entry 0 is the animator's own
    // transform, which is not matched by name.
    for (size_t i = 0; i < queue.size(); ++i) {
        Transform* t = queue[i];
        if (i > 0 && matches(t->gameObject()->name)) {
            SetBone(std::string(boneName), t);
            return t;
        }
        for (Transform* c : t->children()) queue.push_back(c);
    }
    // A miss is not remembered, so asking again for an absent bone walks the whole hierarchy
    // again.
    return nullptr;
}

}  // namespace engine

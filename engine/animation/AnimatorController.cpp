/*
 * Stores an animation state machine described by name, then resolves it into index tables that can
 * be played without string look-ups. The Add methods only append to the source lists and mark the
 * compiled form stale; names are first checked in Compile. Compile works in a fixed order, because
 * later passes search the tables of earlier ones: parameters, then states with their events, then
 * the default state, then transitions. The Find methods read those compiled tables, so they return
 * -1 until Compile has filled them.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

int AnimatorNameHash(std::string_view name) noexcept {
    uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast matters where char is signed: a byte above 127 would sign-extend and flip the
        // upper 24 bits too, giving non-ASCII names a different id per platform.
        h ^= uint8_t(c);
        h *= 16777619u;
    }
    // Hashes above INT_MAX come out negative, so an id is only good for equality tests, not for
    // range checks.
    return int(h);
}

// ---- building ------------------------------------------------------------------------------------

AnimatorController& AnimatorController::AddParameter(AnimatorParameter p) {
    parameters_.push_back(std::move(p));
    compiled_ = false;
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
    return AddParameter({std::move(name), AnimatorParameterType::Float, defaultValue, 0, false});
}

AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
    return AddParameter({std::move(name), AnimatorParameterType::Int, 0, defaultValue, false});
}

AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
    return AddParameter({std::move(name), AnimatorParameterType::Bool, 0, 0, defaultValue});
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    return AddParameter({std::move(name), AnimatorParameterType::Trigger, 0, 0, false});
}

// Fields set through the returned reference do not clear the compiled flag, so finish the state
// before Compile runs.
AnimatorState& AnimatorController::AddState(std::string name, float lengthSeconds, bool loop) {
    compiled_ = false;
    AnimatorState& s = states_.emplace_back();
    s.name = std::move(name);
    s.length = lengthSeconds;
    s.loop = loop;
    return s;
}

// Either name may belong to a state added later, since neither is looked up until Compile.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    compiled_ = false;
    AnimatorTransition& t = transitions_.emplace_back();
    t.from = std::move(from);
    t.to = std::move(to);
    return t;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }

// ---- compiling -----------------------------------------------------------------------------------

int AnimatorController::FindState(int nameHash) const {
    // The first match wins, so of two states with one name only the earlier can be found.
    for (size_t i = 0; i < compiledStates_.size(); ++i)
        if (compiledStates_[i].nameHash == nameHash) return int(i);
    return -1;
}

int AnimatorController::FindParameter(int nameHash) const {
    for (size_t i = 0; i < parameterHashes_.size(); ++i)
        if (parameterHashes_[i] == nameHash) return int(i);
    return -1;
}

int AnimatorController::FindEventName(std::string_view name) const {
    auto it = std::find(eventNames_.begin(), eventNames_.end(), name);
    return it == eventNames_.end() ? -1 : int(it - eventNames_.begin());
}

namespace {
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
        case AnimatorParameterType::Int:
            return mode != AnimatorConditionMode::If && mode != AnimatorConditionMode::IfNot;
    }
    return false;
}
}  // namespace

void AnimatorController::Compile() {
    if (compiled_) return;
    auto error = [&](const std::string& what) { Log::Error(fmt::format("Animator controller '{}': {}", name_, what)); };

    parameterHashes_.clear();
    for (auto& p : parameters_) {
        int h = AnimatorNameHash(p.name);
        // Hashes are compared, not names, so two different names with equal hashes are reported
        // here as well.
        if (std::find(parameterHashes_.begin(), parameterHashes_.end(), h) != parameterHashes_.end())
            error(fmt::format("parameter '{}' is defined twice; the first one is used", p.name));
        // A duplicate is stored all the same: positions here must match those in parameters_, and
        // skipping one would shift each later index.
        parameterHashes_.push_back(h);
    }

    compiledStates_.clear();
    eventNames_.clear();
    for (auto& s : states_) {
        // The negated test also catches NaN, which `length <= 0` would let through. The repair
        // goes into the source state, so readers of states() see it too.
        if (!(s.length > 0)) {
            error(fmt::format("state '{}' has length {}; it plays as one of 1/60 s", s.name, s.length));
            s.length = 1.0f / 60.0f;
        }
        CompiledState c{AnimatorNameHash(s.name), -1, {}, {}};
        if (!s.speedParameter.empty()) {
            c.speedParameter = FindParameter(AnimatorNameHash(s.speedParameter));
            if (c.speedParameter < 0 || parameters_[size_t(c.speedParameter)].type != AnimatorParameterType::Float) {
                error(fmt::format("state '{}' has speed parameter '{}', which is no float parameter", s.name, s.speedParameter));
                c.speedParameter = -1;
            }
        }
        for (auto& e : s.events) {
            // Events with the same function name share one id, across states as well: "step",
            // "hit", "step" get 0, 1, 0.
            int id = FindEventName(e.functionName);
            if (id < 0) {
                id = int(eventNames_.size());
                eventNames_.push_back(e.functionName);
            }
            // The last field points into the state's own events vector, so appending to that
            // vector later may leave it dangling. Only this copy's time is clamped: 1.2 becomes 1
            // here and stays 1.2 in the source.
            c.events.push_back({std::clamp(e.time, 0.0f, 1.0f), id, &e});
        }
        // Stable, so events at the same time keep the order they were added in.
        std::stable_sort(c.events.begin(), c.events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
        compiledStates_.push_back(std::move(c));
    }

    defaultStateIndex_ = states_.empty() ? -1 : 0;
    if (!defaultState_.empty()) {
        int d = FindState(AnimatorNameHash(defaultState_));
        if (d < 0)
            error(fmt::format("default state '{}' does not exist", defaultState_));
        else
            defaultStateIndex_ = d;
    }

    compiledTransitions_.clear();
    anyStateTransitions_.clear();
    for (auto& t : transitions_) {
        int from = t.from.empty() ? -1 : FindState(AnimatorNameHash(t.from));
        int to = FindState(AnimatorNameHash(t.to));
        // A from of -1 means either "any state" or "not found"; checking the name itself keeps a
        // misspelt source from turning into an any-state transition.
        if ((!t.from.empty() && from < 0) || to < 0) {
            error(fmt::format("transition '{}' -> '{}' names a state that does not exist; it is dropped",
                              t.from.empty() ? "Any State" : t.from, t.to));
            continue;
        }
        Transition c{from, to, {}, t.hasExitTime, t.exitTime, t.canTransitionToSelf, t.offset};
        bool ok = true;
        for (auto& cond : t.conditions) {
            int p = FindParameter(AnimatorNameHash(cond.parameter));
            if (p < 0 || !ModeFits(parameters_[size_t(p)].type, cond.mode)) {
                error(fmt::format("transition to '{}' tests parameter '{}', which is missing or of another kind; it is dropped",
                                  t.to, cond.parameter));
                // The whole transition goes, not just the bad condition: with one test fewer it
                // would fire more readily than described. The flag is needed because a continue
                // here would only reach the conditions loop.
                ok = false;
                break;
            }
            c.conditions.push_back({p, parameters_[size_t(p)].type, cond.mode, cond.threshold});
        }
        if (!ok) continue;
        // Taken after the checks, so dropped transitions leave no gap: if the second of three is
        // dropped, the third gets index 1.
        int index = int(compiledTransitions_.size());
        compiledTransitions_.push_back(std::move(c));
        if (from < 0)
            anyStateTransitions_.push_back(index);
        else
            compiledStates_[size_t(from)].transitions.push_back(index);
    }
    compiled_ = true;
}

}  // namespace engine

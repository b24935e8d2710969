/*
 * Gives components their lookups through the owning object and world, readable type names for
 * logs, and behaviours their enable switch and coroutines. The last two lean on the world: a
 * behaviour stores its flag and reports the change, or hands over a routine with its ids, and the
 * world's routine store takes it from there.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

const TimeState& Component::Time() const noexcept { return world_->time(); }

const std::string& Component::name() const { return gameObject_->name; }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates with malloc, so the buffer must go back through free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string n = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces: "engine::Transform" reads as "Transform".
    if (auto colon = n.rfind("::"); colon != std::string::npos && n.find('<') == std::string::npos) n = n.substr(colon + 2);
    return n;
}

std::string Component::DescribeForLog() const {
    return (gameObject_ ? gameObject_->name : std::string("?")) + "/" + TypeName();
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before it belongs to an object there is only the flag to store.
    if (gameObject()) world().OnBehaviourEnabledChanged(this);
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object is inactive", this);
        return {};
    }
    // Filed under this behaviour's id, the same one StopAllCoroutines passes to stop them.
    return world().routines().Start(std::move(routine), GetObjectId(), gameObject()->GetObjectId());
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (handle) world().routines().Stop(handle);
}

void Behaviour::StopAllCoroutines() { world().routines().StopAllOwnedBy(GetObjectId()); }

}  // namespace engine

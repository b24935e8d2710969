/*
 * Sorts an object's components into one list per handler contract, once, and afterwards forwards
 * each contact that passes the layer test to the matching list. The lists are a snapshot: a
 * handler component added later hears nothing until RefreshHandlers collects again.
 */
#include "singing_mode/relay/TriggerValidator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace singing {
namespace {

template <class H, class List>
void Collect(const engine::GameObject& go, List& out) {
    out.clear();
    // The cast goes sideways from Component to a contract it does not derive from, so it is
    // decided at run time; a component with two contracts lands in two lists.
    for (const auto& c : go.components())
        if (auto* h = dynamic_cast<H*>(c.get())) out.push_back({engine::Ref<engine::Component>(c.get()), h});
}

template <class List, class F>
void Call(const List& handlers, F&& f) {
    for (const auto& e : handlers)
        if (e.component) f(*e.handler);
}

}  // namespace

void TriggerValidator::Initialize() {
    if (_isInitialized) return;
    Collect<ITriggerEnterHandler>(*gameObject(), _enterHandlers);
    Collect<ITriggerStayHandler>(*gameObject(), _stayHandlers);
    Collect<ITriggerExitHandler>(*gameObject(), _exitHandlers);
    _isInitialized = true;
}

void TriggerValidator::RefreshHandlers() {
    _isInitialized = false;
    Initialize();
}

// A collider without a game object has no layer to test and is dropped.
bool TriggerValidator::Passes(const engine::Collider& other) const {
    return other.gameObject() && IsLayerValid(other.gameObject()->layer);
}

void TriggerValidator::OnTriggerEnter(engine::Collider& other) {
    if (Passes(other)) Call(_enterHandlers, [&](ITriggerEnterHandler& h) { h.HandleTriggerEnter(other); });
}

void TriggerValidator::OnTriggerStay(engine::Collider& other) {
    if (Passes(other)) Call(_stayHandlers, [&](ITriggerStayHandler& h) { h.HandleTriggerStay(other); });
}

void TriggerValidator::OnTriggerExit(engine::Collider& other) {
    if (Passes(other)) Call(_exitHandlers, [&](ITriggerExitHandler& h) { h.HandleTriggerExit(other); });
}

}  // namespace singing

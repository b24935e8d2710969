// Delivery of interface events to handler components. A handler counts while its behaviour is
// active and enabled. An exception thrown by a handler is logged and does not reach the caller.
#pragma once

#include <exception>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

class ExecuteEvents {
public:
    // The enabled handler of type H on `go`, or nullptr.
    template <class H>
    static H* FindHandler(const GameObject* go) {
        if (!go || !go->activeInHierarchy()) return nullptr;
        for (auto& c : go->components())
            if (H* h = dynamic_cast<H*>(c.get()); h && Counts(c.get())) return h;
        return nullptr;
    }

    // The nearest object from `go` upwards with an enabled H, or nullptr.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->GetParent())
            if (FindHandler<H>(t->gameObject())) return t->gameObject();
        return nullptr;
    }

    // Calls `fn(handler)` on every enabled H of `go`; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        // Collected first: a handler may add components to the object.
        std::vector<H*> handlers;
        for (auto& c : go->components())
            if (H* h = dynamic_cast<H*>(c.get()); h && Counts(c.get())) handlers.push_back(h);
        for (H* h : handlers) {
            try {
                fn(*h);
            } catch (const std::exception& e) {
                Log::Error(fmt::format("Exception in an interface event handler: {}", e.what()), go);
            } catch (...) {
                Log::Error("Exception in an interface event handler: unknown", go);
            }
        }
        return !handlers.empty();
    }

    // Executes on the nearest object from `go` upwards that has an H; returns that object.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, fn);
        return target;
    }

private:
    static bool Counts(const Component* c) {
        if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
        return true;
    }
};

}  // namespace engine

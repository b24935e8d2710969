// Ref<T>: a handle to a game object or component that reads as empty once its target is
// destroyed. Use it for every link to something that can die; raw pointers live within a call.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->GetObjectId() : ObjectId{}) {}
    template <class U>
        requires std::derived_from<U, T>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    // The target, or nullptr once it is destroyed (or when the handle is empty).
    T* Get() const noexcept { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
    T* operator->() const noexcept {
        T* t = Get();
        assert(t && "Ref is empty: test it before use");
        return t;
    }
    T& operator*() const noexcept { return *operator->(); }
    explicit operator bool() const noexcept { return Get() != nullptr; }
    bool IsAlive() const noexcept { return Get() != nullptr; }

    void Reset() noexcept { id_ = {}; }
    ObjectId Id() const noexcept { return id_; }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }

private:
    ObjectId id_;
};

}  // namespace engine

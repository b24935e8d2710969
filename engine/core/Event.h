// Event<Args...>: a list of listeners called in subscription order. Subscribing or
// unsubscribing while it is being invoked is safe: new listeners wait for the next invoke, removed
// ones are skipped at once.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using EventConnection = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventConnection Subscribe(Handler handler) {
        EventConnection id = nextId_++;
        listeners_.push_back({id, std::move(handler), false});
        return id;
    }
    void Unsubscribe(EventConnection id) {
        for (auto& l : listeners_)
            if (l.id == id && !l.removed) {
                l.removed = true;
                dirty_ = true;
            }
        Sweep();
    }
    void Clear() {
        for (auto& l : listeners_) l.removed = true;
        dirty_ = true;
        Sweep();
    }
    void Invoke(Args... args) {
        ++invoking_;
        size_t count = listeners_.size();
        for (size_t i = 0; i < count; ++i) {
            if (listeners_[i].removed) continue;
            Handler h = listeners_[i].handler;  // the listener may unsubscribe itself
            h(args...);
        }
        --invoking_;
        Sweep();
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& l : listeners_) n += l.removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }

private:
    struct Listener {
        EventConnection id;
        Handler handler;
        bool removed;
    };
    void Sweep() {
        if (invoking_ > 0 || !dirty_) return;
        std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
        dirty_ = false;
    }
    std::vector<Listener> listeners_;
    EventConnection nextId_ = 1;
    int invoking_ = 0;
    bool dirty_ = false;
};

// Unsubscribes when it goes out of scope. The event must outlive it.
template <class... Args>
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Event<Args...>& e, typename Event<Args...>::Handler h) : event_(&e), id_(e.Subscribe(std::move(h))) {}
    ScopedConnection(ScopedConnection&& o) noexcept : event_(std::exchange(o.event_, nullptr)), id_(o.id_) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        Disconnect();
        event_ = std::exchange(o.event_, nullptr);
        id_ = o.id_;
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }
    void Disconnect() {
        if (event_) event_->Unsubscribe(id_);
        event_ = nullptr;
    }

private:
    Event<Args...>* event_ = nullptr;
    EventConnection id_ = 0;
};

}  // namespace engine

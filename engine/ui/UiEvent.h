// UiEvent<Args...>: the listener list of a widget (a button's onClick, a slider's
// onValueChanged). Scenes wire it up and may replace the listeners at run time.
#pragma once

#include <utility>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = typename Event<Args...>::Handler;

    // Returns a handle for RemoveListener.
    EventConnection AddListener(Listener listener) { return event_.Subscribe(std::move(listener)); }
    void RemoveListener(EventConnection connection) { event_.Unsubscribe(connection); }
    void RemoveAllListeners() { event_.Clear(); }
    // Calls the listeners in the order they were added.
    void Invoke(Args... args) { event_.Invoke(args...); }
    size_t listenerCount() const { return event_.Count(); }

private:
    Event<Args...> event_;
};

}  // namespace engine

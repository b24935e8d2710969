// EventTrigger: per-event callbacks set up by a scene (an on-screen look area that reports press
// and release, a panel that closes on a tap). Like any handler it takes the events it handles
// from the objects above it, for every event type, even those without callbacks.
#pragma once

#include <array>
#include <functional>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// The values double as indices into the trigger's array of events, so they must stay contiguous
// from 0. Count must stay last: it is the array's size and not an event.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Scroll,
    Select,
    Deselect,
    Submit,
    Count
};

// Holds one event per trigger type and forwards each handler call to the matching one. Because it
// implements all these interfaces, a handler search going upwards stops here for any of them while
// the trigger is active and enabled.
class EventTrigger : public UiBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    // The index is not checked, so Count must not be passed: it lies one past the last entry.
    UiEvent<PointerEventData&>& Get(EventTriggerType type) { return entries_[size_t(type)]; }
    // The callback joins those already added for this type. The returned connection belongs to the
    // event stored in this component.
    EventConnection AddListener(EventTriggerType type, Callback callback) {
        return Get(type).AddListener(std::move(callback));
    }
    // Clears the callbacks of every type at once; the component still takes the events afterwards,
    // with nothing to call.
    void RemoveAllListeners() {
        for (auto& e : entries_) e.RemoveAllListeners();
    }

    // Each override passes on the type that matches its own interface. A new event type needs an
    // enumerator before Count, a base interface and an override here.
    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { Fire(EventTriggerType::Scroll, e); }
    void OnSelect(PointerEventData& e) override { Fire(EventTriggerType::Select, e); }
    void OnDeselect(PointerEventData& e) override { Fire(EventTriggerType::Deselect, e); }
    void OnSubmit(PointerEventData& e) override { Fire(EventTriggerType::Submit, e); }

private:
    // The event data goes on by reference, so what a callback changes in it is seen by the sender.
    // With no listeners the event still counts as handled, since delivery looks for the interface
    // and not for callbacks.
    void Fire(EventTriggerType type, PointerEventData& e) { entries_[size_t(type)].Invoke(e); }

    // Indexed by EventTriggerType: PointerEnter is entry 0 and Submit, the last, is entry 13.
    std::array<UiEvent<PointerEventData&>, size_t(EventTriggerType::Count)> entries_;
};

}  // namespace engine

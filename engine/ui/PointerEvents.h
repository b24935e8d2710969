// Pointer events of the interface: the data a handler receives and the handler interfaces. A
// component receives an event by implementing the interface; the interface system delivers it to
// the object under the pointer or, for most events, to the nearest object above it that has an
// enabled handler (a click on a button's label reaches the button).
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Graphic;

enum class PointerButton { Left, Right, Middle };

// Pointer ids: the mouse is kMousePointerId; touches count from 0.
inline constexpr int kMousePointerId = -1;

// What a raycast hit: the top graphic under a screen point.
struct UiRaycastResult {
    Graphic* graphic = nullptr;      // valid during the call that produced it
    GameObject* gameObject = nullptr;
    Vector2 screenPosition{0, 0};    // pixels
    Vector2 localPosition{0, 0};     // in the graphic's own space (canvas units)
    int sortingOrder = 0;            // of the canvas
    bool IsValid() const noexcept { return gameObject != nullptr; }
};

// One pointer's state as handlers see it. Positions are screen pixels (origin bottom-left).
class PointerEventData {
public:
    int pointerId = kMousePointerId;
    PointerButton button = PointerButton::Left;
    Vector2 position{0, 0};
    Vector2 delta{0, 0};           // since the previous event of this pointer
    Vector2 pressPosition{0, 0};   // where the current or last press began
    Vector2 scrollDelta{0, 0};     // wheel notches; y > 0 when the wheel turns away from the user
    int clickCount = 0;            // 2 for a double click
    double clickTime = 0;          // unscaled seconds of the last press
    bool dragging = false;
    bool eligibleForClick = false; // the press can still become a click
    bool useDragThreshold = true;  // a drag starts only past the system's threshold
    UiRaycastResult pointerCurrentRaycast;
    UiRaycastResult pointerPressRaycast;

    // The objects the pointer is over, the one that took the press, and the one being dragged.
    GameObject* pointerEnter() const { return pointerEnter_.Get(); }
    GameObject* pointerPress() const { return pointerPress_.Get(); }
    GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    GameObject* pointerDrag() const { return pointerDrag_.Get(); }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }

    // A handler may mark the event used; the system then skips optional follow-ups.
    void Use() { used_ = true; }
    bool used() const { return used_; }

private:
    friend class UiSystem;
    Ref<GameObject> pointerEnter_;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> pointerDrag_;
    Ref<GameObject> lastPress_;
    std::vector<Ref<GameObject>> hovered_;
    bool pressed_ = false;
    bool used_ = false;
};

// ---- handler interfaces ------------------------------------------------------------------------

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// A press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// At the press, on the object that would be dragged (scroll views stop their glide here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// On the object under the pointer when a drag ends there.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
// Selection: the object that takes keyboard input (an input field being edited).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData& e) = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& e) = 0;
};
// The confirm key on the selected object.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(PointerEventData& e) = 0;
};

// Keys the interface itself reacts to.
enum class UiKey { Backspace, Return, Escape };

// Typed text and editing keys for the selected object.
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnKey(UiKey key) = 0;
};

}  // namespace engine

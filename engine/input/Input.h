// The player's input as the game reads it: keys, named axes, virtual buttons, the mouse and
// touches. Sources (the desktop window, the on-screen controls, input scripts, tests) queue events
// here; the events apply in order at the start of the next frame, before any behaviour runs, so
// every reader sees the same state for the whole frame.
//
// Screen positions are in pixels with the origin at the bottom-left corner of the screen, x to the
// right and y up, as the UI's layout math expects; the desktop flips its window coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputId.h"
#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputScriptRecorder;

enum class TouchPhase : uint8_t {
    Began,       // the finger touched the screen this frame
    Moved,       // it moved this frame
    Stationary,  // it stays down and did not move this frame
    Ended,       // it was lifted this frame (the touch is gone next frame)
    Canceled,    // the system took it away this frame (no tap; gone next frame)
};

struct Touch {
    int fingerId = 0;             // 0 and up, stable while the finger is down
    Vector2 position{0, 0};       // screen pixels, origin bottom-left
    Vector2 deltaPosition{0, 0};  // pixels moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// The id of the mouse among the pointers; touches use their fingerId.
inline constexpr int MOUSE_POINTER_ID = -1;

enum class PointerEventKind : uint8_t { Down, Up, Move, Cancel };

// A pointer event for the UI's hit testing: mouse buttons and motion, and touches.
struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Move;
    int pointerId = MOUSE_POINTER_ID;  // MOUSE_POINTER_ID, or the touch's fingerId
    int button = 0;                    // mouse button 0 (left), 1 (right), 2 (middle); 0 for touches
    Vector2 position{0, 0};            // screen pixels, origin bottom-left
    Vector2 delta{0, 0};               // for Move: pixels since the pointer's previous position
};

class Input final : public WorldSystem {
public:
    // Input runs before every other frame-begin system (an input script player runs just before
    // it, to queue that frame's events).
    static constexpr int ORDER = -1'000'000;

    explicit Input(World& world);
    int Order() const override { return ORDER; }
    void OnFrameBegin() override;

    // ---- names ---------------------------------------------------------------------------------
    // The id of an axis or a virtual button name (case-sensitive), made on first use. Keep the id:
    // the per-frame reads take it. An empty name gives an invalid id.
    static AxisId Axis(std::string_view name);
    static ButtonId Button(std::string_view name);
    static std::string_view AxisName(AxisId axis);
    static std::string_view ButtonName(ButtonId button);

    // ---- keys (this frame) ---------------------------------------------------------------------
    bool GetKey(KeyCode key) const;      // held
    bool GetKeyDown(KeyCode key) const;  // went down this frame
    bool GetKeyUp(KeyCode key) const;    // went up this frame (a tap within one frame shows both)
    bool anyKey() const noexcept { return heldKeyCount_ > 0; }  // any key or mouse button held
    bool anyKeyDown() const noexcept { return anyKeyDown_; }

    // ---- axes ----------------------------------------------------------------------------------
    // The value set by SetAxis (kept until changed) plus this frame's AddAxisDelta sum. 0 for an
    // axis nobody fed. No smoothing is applied here: the sources ease their own values (the
    // on-screen stick), so GetAxisRaw gives the same value.
    float GetAxis(AxisId axis) const;
    float GetAxisRaw(AxisId axis) const { return GetAxis(axis); }
    // By name, for tools and tests (a look-up; game code keeps an AxisId).
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }

    // ---- virtual buttons ("Jump", "Run"), pressed by the on-screen buttons or keys ---------------
    bool GetButton(ButtonId button) const;
    bool GetButtonDown(ButtonId button) const;
    bool GetButtonUp(ButtonId button) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    // ---- mouse ---------------------------------------------------------------------------------
    Vector2 mousePosition() const noexcept { return mousePosition_; }  // pixels, origin bottom-left
    bool GetMouseButton(int button) const { return GetKey(MouseButtonKey(button)); }
    bool GetMouseButtonDown(int button) const { return GetKeyDown(MouseButtonKey(button)); }
    bool GetMouseButtonUp(int button) const { return GetKeyUp(MouseButtonKey(button)); }
    // This frame's wheel turn in notches (y: away from the user is positive).
    Vector2 mouseScrollDelta() const noexcept { return mouseScrollDelta_; }

    // ---- touches -------------------------------------------------------------------------------
    int touchCount() const noexcept { return int(touches_.size()); }
    // The touch at `index` (0 to touchCount() - 1) in the order the fingers came down; a touch
    // with fingerId -1 for an index out of range.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const noexcept { return touches_; }

    // ---- pointer events for the UI ---------------------------------------------------------------
    // This frame's pointer events, in the order they happened; valid until the next frame begins.
    const std::vector<PointerEvent>& pointerEvents() const noexcept { return pointerEvents_; }
    // Called for each pointer event as it applies at the frame's start. Input queued by a handler
    // applies next frame.
    Event<const PointerEvent&>& pointerEvent() noexcept { return pointerEvent_; }

    // ---- typed text (input fields) ----------------------------------------------------------------
    // The characters typed this frame, UTF-8, in the order typed (keyboard layout and dead keys
    // applied); empty on frames without typing. Backspace and Return stay keys.
    const std::string& inputString() const noexcept { return inputString_; }

    // ---- platform ------------------------------------------------------------------------------
    // True on a keyboard-and-mouse platform; scenes that run the touch controls clear it.
    bool isDesktop = true;
    // True when the device itself has a keyboard and mouse; scenes never change it.
    bool deviceIsDesktop = true;
    // "Mouse X"/"Mouse Y" per pixel of mouse motion, and "Mouse ScrollWheel" per wheel notch.
    float mouseAxisPerPixel = 0.1f;
    float wheelAxisPerNotch = 0.1f;
    // The screen (window) size in pixels; the desktop sets it. Default 1280 x 720.
    int screenWidth() const noexcept { return screenWidth_; }
    int screenHeight() const noexcept { return screenHeight_; }
    void SetScreenSize(int width, int height);

    // ---- sources: queued, applied in order at the start of the next frame ------------------------
    // A key going down while held, or up while up, changes nothing (key repeat is ignored).
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // The axis keeps `value` until it is set again.
    void SetAxis(AxisId axis, float value);
    // Adds to the axis for one frame only (mouse motion, wheel): the sum of a frame's deltas shows
    // during the frame they apply in and is gone the frame after.
    void AddAxisDelta(AxisId axis, float delta);
    void PressButton(ButtonId button);
    void ReleaseButton(ButtonId button);
    void PressButton(std::string_view name) { PressButton(Button(name)); }
    void ReleaseButton(std::string_view name) { ReleaseButton(Button(name)); }
    // Mouse motion to `position`; it feeds "Mouse X"/"Mouse Y" with the motion since the previous
    // position (the first position after start-up gives no motion).
    void MoveMouse(Vector2 position);
    // A mouse button as a key (Mouse0 to Mouse2), with a pointer event at the mouse position.
    void PressMouseButton(int button) { PressKey(MouseButtonKey(button)); }
    void ReleaseMouseButton(int button) { ReleaseKey(MouseButtonKey(button)); }
    // The wheel turned by `notches`; feeds mouseScrollDelta and "Mouse ScrollWheel" (from y).
    void ScrollMouse(Vector2 notches);
    // Characters typed (UTF-8); they join inputString of the frame they apply in.
    void TypeText(std::string_view utf8);
    // Touches by finger id (0 and up). A touch that begins and ends within one frame shows Began in that
    // frame and Ended in the next, so no tap is lost. Events for a finger that is not down (or,
    // for Begin, already down) are ignored.
    void BeginTouch(int fingerId, Vector2 position);
    void MoveTouch(int fingerId, Vector2 position);
    void EndTouch(int fingerId, Vector2 position);
    void CancelTouch(int fingerId);
    // Releases every held key, mouse button and virtual button and cancels every touch (the window
    // lost focus, so their releases would never come). Axes keep their values. The pointer events
    // for held mouse buttons and touches are Cancel, so nothing pressed is clicked by it.
    void ReleaseAll();

    // ---- recording -------------------------------------------------------------------------------
    // The recorder told of every event as it applies (nullptr: none). It must outlive its use.
    void SetRecorder(InputScriptRecorder* recorder) noexcept { recorder_ = recorder; }
    InputScriptRecorder* recorder() const noexcept { return recorder_; }
    // While a scope lives, what is queued is derived from a key queued with it (the keyboard's
    // map to the on-screen controls: W tilts the stick, Space presses "Jump"). A recording keeps
    // the key and leaves out what it derives, since a replayed key derives it again.
    class DerivedScope {
    public:
        explicit DerivedScope(Input& input) : input_(input) { ++input_.deriving_; }
        ~DerivedScope() { --input_.deriving_; }
        DerivedScope(const DerivedScope&) = delete;
        DerivedScope& operator=(const DerivedScope&) = delete;

    private:
        Input& input_;
    };

private:
    enum class Kind : uint8_t {
        KeyDown, KeyUp, SetAxis, AxisDelta, ButtonDown, ButtonUp, MouseMove, Scroll,
        TouchBegin, TouchMove, TouchEnd, TouchCancel, ReleaseAll, Text,
    };
    struct Queued {
        Kind kind;
        uint16_t index;  // key code, axis or button index; byte count of a Text
        int id;          // finger id; offset of a Text in the queued text
        float value;
        Vector2 vector;
        bool derived = false;  // queued inside a DerivedScope
    };

    void Queue(Kind kind, uint16_t index, int id = 0, float value = 0, Vector2 vector = {0, 0});
    void QueueTouch(Kind kind, int fingerId, Vector2 position);
    // Applies one event; false when it must wait for the next frame (a touch that began this
    // frame ending).
    bool Apply(const Queued& e);
    // `cancel`: a mouse button let go by ReleaseAll sends a Cancel pointer event, not an Up.
    void ApplyKey(KeyCode key, bool down, bool cancel = false);
    void ApplyButton(uint16_t index, bool down);
    void ApplyReleaseAll();
    void EmitPointer(PointerEventKind kind, int pointerId, int button, Vector2 position, Vector2 delta);
    Touch* FindTouch(int fingerId);

    struct ButtonState {
        bool held = false, down = false, up = false;
    };

    ButtonState keys_[KEY_CODE_COUNT];
    int heldKeyCount_ = 0;
    bool anyKeyDown_ = false;
    std::vector<float> axisValues_;
    std::vector<float> axisDeltas_;
    std::vector<ButtonState> buttons_;
    Vector2 mousePosition_{0, 0};
    bool mousePositionKnown_ = false;
    Vector2 mouseScrollDelta_{0, 0};
    std::vector<Touch> touches_;
    std::vector<PointerEvent> pointerEvents_;
    Event<const PointerEvent&> pointerEvent_;
    int screenWidth_ = 1280;
    int screenHeight_ = 720;

    std::string inputString_;
    std::string queuedText_;    // the characters of the queued Text events
    std::string applyingText_;  // those of the batch being applied

    InputScriptRecorder* recorder_ = nullptr;
    int deriving_ = 0;              // open DerivedScopes
    bool applyingDerived_ = false;  // the event being applied is derived
    // Tells the recorder of an applied event (nothing without one).
    void Note(InputScriptAction action, uint16_t index, int fingerId, float value, Vector2 position) const;

    std::vector<Queued> queue_;
    std::vector<Queued> applying_;   // the batch being applied (keeps its capacity)
    std::vector<Queued> deferred_;   // touch events held back to the next frame
    std::vector<int> deferredFingers_;
};

}  // namespace engine

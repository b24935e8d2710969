/*
 * Collects input from its sources in a queue and applies it in one pass at the start of the frame.
 * The feeding methods check their arguments and append to queue_; OnFrameBegin clears the last
 * frame's edges and deltas, swaps the queue out and hands each event to Apply, which updates the
 * key, axis, button, mouse, touch and text state that the read methods return. Applying an event
 * may also tell the recorder and send pointer events to handlers. Touch events that would hide a
 * phase from readers are held back and go first in the next frame's batch.
 */
#include "engine/input/Input.h"

#include "engine/input/InputScriptRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputNameTable.h"

namespace engine {
namespace {

// Relies on the mouse key codes being consecutive; ApplyKey also subtracts Mouse0 to get the
// button number.
bool IsMouseKey(KeyCode key) { return key >= KeyCode::Mouse0 && key <= KeyCode::Mouse2; }

// A gone touch stays in touches_ until the next OnFrameBegin, so readers can still see how it
// ended.
bool IsGone(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

// Finger id -1 can't belong to a real touch, since QueueTouch drops negative ids.
const Touch kNoTouch{-1, {0, 0}, {0, 0}, TouchPhase::Canceled};

}  // namespace

// Sizing the axes from the name table covers the predefined ids, so Apply can index the mouse axes
// without a check. Axes named later get their slots when their first event applies.
Input::Input(World& world) : WorldSystem(world) {
    axisValues_.resize(InputNameTable::Axes().size());
    axisDeltas_.resize(axisValues_.size());
    queue_.reserve(64);
    applying_.reserve(64);
    touches_.reserve(10);
    pointerEvents_.reserve(16);
}

// ---- names -------------------------------------------------------------------------------------

AxisId Input::Axis(std::string_view name) { return AxisId(InputNameTable::Axes().Intern(name)); }
ButtonId Input::Button(std::string_view name) { return ButtonId(InputNameTable::Buttons().Intern(name)); }
std::string_view Input::AxisName(AxisId axis) { return InputNameTable::Axes().Name(axis.index()); }
std::string_view Input::ButtonName(ButtonId button) { return InputNameTable::Buttons().Name(button.index()); }

// ---- reading -----------------------------------------------------------------------------------

bool Input::GetKey(KeyCode key) const { return size_t(key) < KEY_CODE_COUNT && keys_[size_t(key)].held; }
bool Input::GetKeyDown(KeyCode key) const { return size_t(key) < KEY_CODE_COUNT && keys_[size_t(key)].down; }
bool Input::GetKeyUp(KeyCode key) const { return size_t(key) < KEY_CODE_COUNT && keys_[size_t(key)].up; }

// The kept value and this frame's deltas are stored apart, so the deltas can be zeroed each frame:
// a value of 0.5 with deltas of 0.25 reads 0.75, then 0.5 again the frame after. An axis with no
// slot yet, or an invalid id, reads 0.
float Input::GetAxis(AxisId axis) const {
    size_t i = axis.index();
    return i < axisValues_.size() ? axisValues_[i] + axisDeltas_[i] : 0.0f;
}

float Input::GetAxis(std::string_view name) const {
    auto index = InputNameTable::Axes().Find(name);
    return index ? GetAxis(AxisId(*index)) : 0.0f;
}

bool Input::GetButton(ButtonId button) const {
    return button.index() < buttons_.size() && buttons_[button.index()].held;
}
bool Input::GetButtonDown(ButtonId button) const {
    return button.index() < buttons_.size() && buttons_[button.index()].down;
}
bool Input::GetButtonUp(ButtonId button) const {
    return button.index() < buttons_.size() && buttons_[button.index()].up;
}

namespace {
// Looks the name up without adding it, so asking about an unknown button doesn't use up an id. The
// default id it then returns lies past the end of buttons_ and reads as false.
ButtonId FindButton(std::string_view name) {
    auto index = InputNameTable::Buttons().Find(name);
    return index ? ButtonId(*index) : ButtonId();
}
}  // namespace

bool Input::GetButton(std::string_view name) const { return GetButton(FindButton(name)); }
bool Input::GetButtonDown(std::string_view name) const { return GetButtonDown(FindButton(name)); }
bool Input::GetButtonUp(std::string_view name) const { return GetButtonUp(FindButton(name)); }

const Touch& Input::GetTouch(int index) const {
    return index >= 0 && index < int(touches_.size()) ? touches_[size_t(index)] : kNoTouch;
}

void Input::SetScreenSize(int width, int height) {
    // An empty size is ignored and the last usable one stays.
    if (width <= 0 || height <= 0) return;
    screenWidth_ = width;
    screenHeight_ = height;
}

// ---- sources -----------------------------------------------------------------------------------

void Input::Queue(Kind kind, uint16_t index, int id, float value, Vector2 vector) {
    // The derived mark is taken now, because the DerivedScope may have closed by the time the
    // event applies.
    queue_.push_back({kind, index, id, value, vector, deriving_ > 0});
}

void Input::PressKey(KeyCode key) {
    // ApplyKey indexes keys_ without a check, so codes out of range must be stopped here.
    if (key != KeyCode::None && size_t(key) < KEY_CODE_COUNT) Queue(Kind::KeyDown, uint16_t(key));
}

void Input::ReleaseKey(KeyCode key) {
    if (key != KeyCode::None && size_t(key) < KEY_CODE_COUNT) Queue(Kind::KeyUp, uint16_t(key));
}

// A NaN or infinite value would spread through movement and cameras; such values are dropped.
void Input::SetAxis(AxisId axis, float value) {
    if (axis.valid() && std::isfinite(value)) Queue(Kind::SetAxis, axis.index(), 0, value);
}

void Input::AddAxisDelta(AxisId axis, float delta) {
    if (axis.valid() && std::isfinite(delta)) Queue(Kind::AxisDelta, axis.index(), 0, delta);
}

void Input::PressButton(ButtonId button) {
    if (button.valid()) Queue(Kind::ButtonDown, button.index());
}

void Input::ReleaseButton(ButtonId button) {
    if (button.valid()) Queue(Kind::ButtonUp, button.index());
}

void Input::MoveMouse(Vector2 position) {
    if (std::isfinite(position.x) && std::isfinite(position.y)) Queue(Kind::MouseMove, 0, 0, 0, position);
}

void Input::ScrollMouse(Vector2 notches) {
    if (std::isfinite(notches.x) && std::isfinite(notches.y)) Queue(Kind::Scroll, 0, 0, 0, notches);
}

void Input::QueueTouch(Kind kind, int fingerId, Vector2 position) {
    // Negative ids are refused, which also keeps touches apart from MOUSE_POINTER_ID in pointer
    // events.
    if (fingerId >= 0 && std::isfinite(position.x) && std::isfinite(position.y)) Queue(kind, 0, fingerId, 0, position);
}

void Input::BeginTouch(int fingerId, Vector2 position) { QueueTouch(Kind::TouchBegin, fingerId, position); }
void Input::MoveTouch(int fingerId, Vector2 position) { QueueTouch(Kind::TouchMove, fingerId, position); }
void Input::EndTouch(int fingerId, Vector2 position) { QueueTouch(Kind::TouchEnd, fingerId, position); }
// The zero position only fills the slot; Apply cancels the touch at its last known position.
void Input::CancelTouch(int fingerId) { QueueTouch(Kind::TouchCancel, fingerId, {0, 0}); }
void Input::ReleaseAll() { Queue(Kind::ReleaseAll, 0); }

void Input::TypeText(std::string_view utf8) {
    // Long pastes go in pieces that fit the event's byte count.
    while (!utf8.empty()) {
        size_t n = std::min<size_t>(utf8.size(), 0xFFFF);
        // The event holds an offset and a byte count instead of the text, so the offset must be
        // read before the append. With nothing queued, 70000 bytes become two events: offset 0
        // with 65535 bytes, then offset 65535 with 4465.
        Queue(Kind::Text, uint16_t(n), int(queuedText_.size()));
        queuedText_.append(utf8.substr(0, n));
        utf8.remove_prefix(n);
    }
}

// ---- the frame's start ---------------------------------------------------------------------------

void Input::OnFrameBegin() {
    // Last frame's edges and deltas end; lifted touches leave.
    for (auto& k : keys_) k.down = k.up = false;
    anyKeyDown_ = false;
    for (auto& b : buttons_) b.down = b.up = false;
    std::fill(axisDeltas_.begin(), axisDeltas_.end(), 0.0f);
    mouseScrollDelta_ = {0, 0};
    // Must come before the phases are reset: an Ended touch turned to Stationary would never leave
    // the list.
    std::erase_if(touches_, IsGone);
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    pointerEvents_.clear();
    inputString_.clear();

    // Pointer handlers may queue more input: that goes to queue_ and waits for the next frame.
    applying_.swap(queue_);
    // The text changes hands together with its events, whose offsets point into it. Clearing
    // queuedText_ then lets the next batch count its offsets from 0.
    applyingText_.swap(queuedText_);
    queuedText_.clear();
    deferred_.clear();
    deferredFingers_.clear();
    for (const Queued& e : applying_) {
        // Read by Note, which leaves derived events out of a recording.
        applyingDerived_ = e.derived;
        if (!Apply(e)) deferred_.push_back(e);
    }
    applyingDerived_ = false;
    applying_.clear();
    // Held-back events go ahead of what handlers queued during this pass, so each finger's events
    // keep their order.
    if (!deferred_.empty()) queue_.insert(queue_.begin(), deferred_.begin(), deferred_.end());
}

Touch* Input::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Only touch events can return false; the other kinds finish inside this switch.
bool Input::Apply(const Queued& e) {
    switch (e.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: ApplyKey(KeyCode(e.index), e.kind == Kind::KeyDown); return true;
        case Kind::ButtonDown:
        case Kind::ButtonUp: ApplyButton(e.index, e.kind == Kind::ButtonDown); return true;
        case Kind::SetAxis:
        case Kind::AxisDelta:
            // An axis named after construction gets its slot here. Both arrays grow together,
            // since they share one index.
            if (e.index >= axisValues_.size()) {
                axisValues_.resize(size_t(e.index) + 1, 0.0f);
                axisDeltas_.resize(axisValues_.size(), 0.0f);
            }
            if (e.kind == Kind::SetAxis) {
                // Setting the same value again is not recorded, so a source that sets its axis
                // every frame doesn't fill the recording.
                if (axisValues_[e.index] != e.value) Note(InputScriptAction::SetAxis, e.index, 0, e.value, {0, 0});
                axisValues_[e.index] = e.value;
            } else {
                if (e.value != 0) Note(InputScriptAction::AxisDelta, e.index, 0, e.value, {0, 0});
                axisDeltas_[e.index] += e.value;
            }
            return true;
        case Kind::MouseMove: {
            // Without a known earlier position, the distance from the initial (0, 0) would show up
            // as a sudden jump.
            Vector2 delta = mousePositionKnown_ ? e.vector - mousePosition_ : Vector2(0, 0);
            if (!mousePositionKnown_ || e.vector != mousePosition_)
                Note(InputScriptAction::PointerMove, 0, 0, 0, e.vector);
            mousePosition_ = e.vector;
            mousePositionKnown_ = true;
            // Several moves in a frame add up: from x 100 to 110 and on to 130 at 0.1 per pixel
            // gives 1 + 2 = 3.
            axisDeltas_[axes::MouseX.index()] += delta.x * mouseAxisPerPixel;
            axisDeltas_[axes::MouseY.index()] += delta.y * mouseAxisPerPixel;
            EmitPointer(PointerEventKind::Move, MOUSE_POINTER_ID, 0, mousePosition_, delta);
            return true;
        }
        case Kind::Scroll:
            mouseScrollDelta_ += e.vector;
            axisDeltas_[axes::MouseScrollWheel.index()] += e.vector.y * wheelAxisPerNotch;
            return true;
        case Kind::ReleaseAll: ApplyReleaseAll(); return true;
        case Kind::Text: inputString_.append(applyingText_, size_t(e.id), e.index); return true;
        default: break;
    }

    // Touches. Once one event of a finger waits for the next frame, the later ones wait too.
    if (std::find(deferredFingers_.begin(), deferredFingers_.end(), e.id) != deferredFingers_.end()) return false;
    // Null when the finger isn't in the list. A touch that was lifted this frame is still found,
    // which is why the code below also asks IsGone.
    Touch* t = FindTouch(e.id);
    if (e.kind == Kind::TouchBegin) {
        if (t && IsGone(*t)) {  // lifted earlier this frame: the new touch starts next frame
            deferredFingers_.push_back(e.id);
            return false;
        }
        // A second begin for a finger that is still down is used up without effect.
        if (t) return true;
        touches_.push_back({e.id, e.vector, {0, 0}, TouchPhase::Began});
        Note(InputScriptAction::TouchDown, 0, e.id, 0, e.vector);
        EmitPointer(PointerEventKind::Down, e.id, 0, e.vector, {0, 0});
        return true;
    }
    if (!t || IsGone(*t)) return true;
    // A begin and an end in one batch give Began in this frame. In the next, OnFrameBegin sets the
    // touch to Stationary, the waiting end makes it Ended, and the frame after that removes it.
    if (e.kind != Kind::TouchMove && t->phase == TouchPhase::Began) {  // show Began for a frame
        deferredFingers_.push_back(e.id);
        return false;
    }
    Vector2 position = e.kind == Kind::TouchCancel ? t->position : e.vector;
    Vector2 delta = position - t->position;
    t->position = position;
    // Sums over the frame, while each pointer event carries only its own step: moves of 5 and 3
    // pixels leave 8 here.
    t->deltaPosition += delta;
    InputScriptAction recorded = e.kind == Kind::TouchMove  ? InputScriptAction::TouchMove
                                 : e.kind == Kind::TouchEnd ? InputScriptAction::TouchUp
                                                            : InputScriptAction::TouchCancel;
    Note(recorded, 0, e.id, 0, e.kind == Kind::TouchCancel ? Vector2{0, 0} : position);  // a cancel has no position
    switch (e.kind) {
        case Kind::TouchMove:
            // Began outlasts a move in the same frame, so readers don't miss the start of the
            // touch.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            EmitPointer(PointerEventKind::Move, e.id, 0, position, delta);
            break;
        case Kind::TouchEnd:
            t->phase = TouchPhase::Ended;
            EmitPointer(PointerEventKind::Up, e.id, 0, position, {0, 0});
            break;
        default:
            t->phase = TouchPhase::Canceled;
            EmitPointer(PointerEventKind::Cancel, e.id, 0, position, {0, 0});
            break;
    }
    return true;
}

// The down and up flags are only cleared by OnFrameBegin, so a press and a release in one batch
// leave both set with held false.
void Input::ApplyKey(KeyCode key, bool down, bool cancel) {
    ButtonState& k = keys_[size_t(key)];
    // Besides ignoring key repeat, this keeps heldKeyCount_ equal to the number of held keys, on
    // which anyKey depends.
    if (k.held == down) return;
    // Mouse0 is recorded as a pointer action with its position; the other mouse buttons are
    // recorded by key code like keys.
    if (key == KeyCode::Mouse0)
        Note(down ? InputScriptAction::PointerDown : InputScriptAction::PointerUp, 0, 0, 0, mousePosition_);
    else
        Note(down ? InputScriptAction::KeyDown : InputScriptAction::KeyUp, uint16_t(key), 0, 0, {0, 0});
    k.held = down;
    if (down) {
        k.down = true;
        anyKeyDown_ = true;
        ++heldKeyCount_;
    } else {
        k.up = true;
        --heldKeyCount_;
    }
    if (IsMouseKey(key)) {
        PointerEventKind kind = down ? PointerEventKind::Down : cancel ? PointerEventKind::Cancel : PointerEventKind::Up;
        EmitPointer(kind, MOUSE_POINTER_ID, int(key) - int(KeyCode::Mouse0), mousePosition_, {0, 0});
    }
}

void Input::ApplyButton(uint16_t index, bool down) {
    // Button slots are made by the first event that applies to them; until then the read methods
    // give false.
    if (index >= buttons_.size()) buttons_.resize(size_t(index) + 1);
    ButtonState& b = buttons_[index];
    if (b.held == down) return;
    Note(down ? InputScriptAction::ButtonDown : InputScriptAction::ButtonUp, index, 0, 0, {0, 0});
    b.held = down;
    (down ? b.down : b.up) = true;
}

// Keys and buttons go through the usual apply methods, so their up edges show this frame. Touches
// are only marked, and the next OnFrameBegin removes them.
void Input::ApplyReleaseAll() {
    for (size_t i = 0; i < KEY_CODE_COUNT; ++i)
        if (keys_[i].held) ApplyKey(KeyCode(i), false, true);
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].held) ApplyButton(uint16_t(i), false);
    for (auto& t : touches_) {
        if (IsGone(t)) continue;
        t.phase = TouchPhase::Canceled;
        EmitPointer(PointerEventKind::Cancel, t.fingerId, 0, t.position, {0, 0});
    }
}

// The event is stored before the handlers run, so a handler that reads pointerEvents() finds it
// there already.
void Input::EmitPointer(PointerEventKind kind, int pointerId, int button, Vector2 position, Vector2 delta) {
    PointerEvent e{kind, pointerId, button, position, delta};
    pointerEvents_.push_back(e);
    pointerEvent_.Invoke(e);
}

void Input::Note(InputScriptAction action, uint16_t index, int fingerId, float value, Vector2 position) const {
    // Derived events are skipped because replaying the key that caused them would queue them a
    // second time.
    if (!recorder_ || applyingDerived_) return;
    InputScriptEvent e;
    e.action = action;
    // The meaning of index depends on the action; pointer and touch actions don't use it.
    switch (e.action) {
        case InputScriptAction::KeyDown:
        case InputScriptAction::KeyUp: e.key = KeyCode(index); break;
        case InputScriptAction::ButtonDown:
        case InputScriptAction::ButtonUp: e.button = ButtonId(index); break;
        case InputScriptAction::SetAxis:
        case InputScriptAction::AxisDelta: e.axis = AxisId(index); break;
        default: break;
    }
    e.fingerId = fingerId;
    e.value = value;
    e.position = position;
    recorder_->Record(e);
}

}  // namespace engine

/*
 * Handle sorts SDL events by type and passes them to the keyboard controls or straight to Input.
 * Mouse positions go through FromWindow, and both mouse and fingers rely on the sizes
 * SetWindowSize stored last, so it has to run before the first pointer event and again after each
 * resize. A finger takes a slot in the finger table when it goes down and keeps that index until
 * it lifts or the focus is lost.
 */
#include "engine/input/desktop/SdlInput.h"

#include <SDL.h>

#include "engine/camera/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardControls.h"
#include "engine/input/desktop/SdlKeyMap.h"

namespace engine {

SdlInput::SdlInput(World& world)
    : input_(world.GetSystem<Input>()), controls_(world.GetSystem<KeyboardControls>()), screen_(Screen::Of(world)) {}

void SdlInput::SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // A size of 0 would divide by zero below, so such a call changes nothing and the last good
    // size stays.
    if (windowWidth <= 0 || windowHeight <= 0 || pixelWidth <= 0 || pixelHeight <= 0) return;
    // A 1280x720 window with a 2560x1440 drawable gives a scale of 2, and FromWindow then turns
    // (100, 50) into (200, 1340).
    scale_ = {float(pixelWidth) / float(windowWidth), float(pixelHeight) / float(windowHeight)};
    pixelWidth_ = pixelWidth;
    pixelHeight_ = float(pixelHeight);
    input_.SetScreenSize(pixelWidth, pixelHeight);
    screen_.SetSize(pixelWidth, pixelHeight);
}

Vector2 SdlInput::FromWindow(float x, float y) const { return {x * scale_.x, pixelHeight_ - y * scale_.y}; }

// Looks for the finger's own slot first, so a repeated down gets the same index, then takes the
// lowest free one if `create` is set.
int SdlInput::FingerIndex(int64_t sdlFinger, bool create) {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingerUsed_[i] && fingers_[i] == sdlFinger) return int(i);
    if (!create) return -1;
    for (size_t i = 0; i < fingers_.size(); ++i) {
        if (fingerUsed_[i]) continue;
        fingerUsed_[i] = true;
        fingers_[i] = sdlFinger;
        return int(i);
    }
    return -1;  // more fingers than a phone tracks: ignored
}

void SdlInput::Handle(const SDL_Event& e, bool debugWantsMouse, bool debugWantsKeyboard) {
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!e.key.repeat && !debugWantsKeyboard) controls_.KeyDown(KeyFromScancode(e.key.keysym.scancode));
            break;
        case SDL_KEYUP: controls_.KeyUp(KeyFromScancode(e.key.keysym.scancode)); break;
        case SDL_TEXTINPUT:
            if (!debugWantsKeyboard) input_.TypeText(e.text.text);
            break;
        // Touches also arrive as made-up mouse events; those are dropped, the fingers count.
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) controls_.MouseMove(FromWindow(float(e.motion.x), float(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int button = MouseButtonFromSdl(e.button.button);
            if (button < 0 || e.button.which == SDL_TOUCH_MOUSEID) break;
            Vector2 at = FromWindow(float(e.button.x), float(e.button.y));
            if (e.type == SDL_MOUSEBUTTONUP) {
                controls_.MouseUp(button, at);
            } else if (!debugWantsMouse) {
                // Calling an empty std::function throws, hence the test first; with no callback
                // set, no press counts as being over the interface.
                controls_.MouseDown(button, at, pointerOverInterface && pointerOverInterface(at));
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID || debugWantsMouse) break;
            {
                // With reversed scrolling SDL flags the event as flipped; the sign is turned back
                // so that a notch means the same on every system.
                float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                controls_.Wheel({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // These touches are made up by SDL from the mouse, which already arrives through the
            // mouse cases.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Finger positions are 0..1 over the window, y down.
            Vector2 at{e.tfinger.x * float(pixelWidth_), (1.0f - e.tfinger.y) * pixelHeight_};
            // Only a down may claim a slot, so moves and lifts of an eleventh finger, or of one
            // forgotten in FocusLost, are dropped.
            int finger = FingerIndex(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (finger < 0) break;
            if (e.type == SDL_FINGERDOWN) {
                input_.BeginTouch(finger, at);
            } else if (e.type == SDL_FINGERMOTION) {
                input_.MoveTouch(finger, at);
            } else {
                input_.EndTouch(finger, at);
                fingerUsed_[size_t(finger)] = false;
            }
            break;
        }
        default: break;
    }
}

void SdlInput::FocusLost() {
    controls_.FocusLost();  // releases keys, buttons and touches in Input too
    // With the slots free, a late lift of an old finger finds no index and cannot end a new touch.
    fingerUsed_.fill(false);
}

}  // namespace engine

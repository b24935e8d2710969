// SdlInput: the window's SDL events into the world's input. Keys and the mouse go through the
// keyboard controls (which also give them to Input as themselves), touch fingers and typed text go
// to Input. Window coordinates become screen pixels with the origin at the bottom-left.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class World;
class Input;
class KeyboardControls;
class Screen;

class SdlInput {
public:
    explicit SdlInput(World& world);

    // The window's size in SDL window units and its drawable size in pixels (they differ on
    // high-DPI screens). Also sets the screen size the game sees.
    void SetWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    // True when a press at this screen point lands on an interface element that takes the
    // pointer (buttons, sliders), so the press does not turn the camera.
    std::function<bool(Vector2)> pointerOverInterface;

    // Feeds one event. `debugWantsMouse` / `debugWantsKeyboard`: a debug window has the mouse or
    // the keyboard, so presses and typing go to it instead of the game (releases still reach the
    // game, so nothing stays held).
    void Handle(const SDL_Event& event, bool debugWantsMouse, bool debugWantsKeyboard);

    // The window lost the focus: everything held is let go.
    void FocusLost();

private:
    Vector2 FromWindow(float x, float y) const;
    int FingerIndex(int64_t sdlFinger, bool create);

    Input& input_;
    KeyboardControls& controls_;
    Screen& screen_;
    Vector2 scale_{1, 1};       // pixels per window unit
    float pixelHeight_ = 720;
    int pixelWidth_ = 1280;
    // SDL finger ids (arbitrary numbers) to the small finger ids of the game; 0 when free.
    std::array<int64_t, 10> fingers_{};
    std::array<bool, 10> fingerUsed_{};
};

}  // namespace engine

// The game's key codes for the keys of an SDL keyboard, by position (scancode), so the movement
// keys sit under the same fingers whatever the keyboard layout.
#pragma once

#include "engine/input/KeyCode.h"

namespace engine {

// The key at an SDL scancode; None for keys the game has no code for.
KeyCode KeyFromScancode(int scancode);

// The game's mouse button number (0 left, 1 right, 2 middle) of an SDL button; -1 for others.
int MouseButtonFromSdl(int sdlButton);

}  // namespace engine

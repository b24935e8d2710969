// The interface sounds of the game, made by code once per run and shared by every scene's UISound.
#pragma once

namespace foundation {
class UISound;
}

namespace scenes {

// Fills the eighteen clip slots of `sound` (two clips each for errors and purchases).
void AssignInterfaceSoundClips(foundation::UISound& sound);

}  // namespace scenes

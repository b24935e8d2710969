// On the desktop, the local ad network's screens: the fullscreen advertisement with its countdown
// and close button, and the consent form.
#pragma once

namespace engine {
class World;
}

namespace engine::gl {

// Draws whatever the ad network has on screen this frame (nothing when it has nothing).
void DrawAdOverlay(World& world, int width, int height);

}  // namespace engine::gl

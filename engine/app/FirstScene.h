// How a run opens its first scene. Build index 0 is the boot scene: it loads the save and starts
// the services that live through the whole run (analytics, ads, reward dispatch), then hands over
// to the start scene. A run asked to start in another scene arrives there as a player would: the
// boot scene is built, so its lasting services and the save loader run, and the asked scene
// replaces it at once, before the first frame; the boot scene's own hand-over never runs.
// A bare start builds the asked scene alone (engine tests, scene checks).
#pragma once

namespace engine {

class World;

// False when `buildIndex` is not in the build (the error is logged).
bool OpenFirstScene(World& world, int buildIndex, bool bare);

}  // namespace engine

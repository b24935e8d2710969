// Build index 0: the boot scene. It loads the stored record, starts the services that live for
// the whole run (telemetry, ads, rewarded ads, the playtime counter), shows a loading line and
// hands over to build index 1 half a second later.
#pragma once

namespace engine {
class World;
}

namespace scenes {

void BuildBootScene(engine::World& world);

}  // namespace scenes

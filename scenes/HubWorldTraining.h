// The hub's training guide and coin shooter, south-east of the middle (HubWorldLayout.h): the
// guide, a person in a green coat, draws a line to the training ground (where the training mob
// comes out) until the first training step is done; the coin shooter on its mast drops a 50-coin
// pickup on the ground round it every 5 s.
#pragma once

namespace engine {
class World;
}
namespace hub {
class RaycastShooter;
class Training;
}  // namespace hub

namespace scenes {

struct HubTraining {
    hub::Training* guide = nullptr;
    hub::RaycastShooter* shooter = nullptr;
};

HubTraining BuildHubTraining(engine::World& world);

}  // namespace scenes

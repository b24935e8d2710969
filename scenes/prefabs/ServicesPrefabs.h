// The services' pieces of the scenes: the start scene's age gate, QA page, review prompt and social
// link; the hub's presents, playtime rewards, review prompt and wearable key; the creature scenes'
// ad break. Screen positions are given once here (design pixels, 1920x1080); the README lists them
// in window pixels for input scripts.
#pragma once

#include <vector>

namespace engine {
class Button;
class Transform;
class World;
}  // namespace engine

namespace foundation {
class Page;
}

namespace zumbrel {
class Base_Zumbrel;
}

namespace scenes {

// The start scene (build index 1): the age gate over the title band (asked while no answer is
// stored), the "QA" corner button and its page, the review prompt and the social link, all in the
// side bands beside the mode buttons.
void BuildStartSceneServices(engine::World& world);

// The hub's services on its heads-up display `hud` (after the touch controls, so they are hit
// first, and hidden with them while a page is open), in two rows under the top edge: presents
// "freeDefault_0" to "_3" (the first unlocked), playtime rewards 0 to 5 and the review prompt;
// and the wearable key R on `playerFigure` (a warning while the hub has no player figure).
void BuildHubServices(engine::World& world, engine::Transform* hud, engine::Transform* playerFigure);

// The creature scenes' ad break every `intervalSeconds` of play, with its countdown panel.
void BuildCreatureAdBreak(engine::World& world, int intervalSeconds);

// The heads-up button that extends the real player's base lock by 3 minutes for a rewarded ad
// ("lock_base_3_minutes"), at the top left of `hud` beside the progression buttons.
engine::Button* BuildLockAdButton(engine::World& world, engine::Transform* hud);

// A stand offering "open_laserWall" at the opening of each rival base.
void BuildRewardStands(engine::World& world, const std::vector<zumbrel::Base_Zumbrel*>& rivalBases);

}  // namespace scenes

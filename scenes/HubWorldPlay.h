// The hub's pastimes and decoration: on the east side the football pitch (the ball, two goals, the
// kick button while the player is on it) and the dance floor (a bot dancing on it; the dance track
// while the player is on it), the hub's music, the chatter buttons for a wandering bot within 5 m,
// the rainbow title over the course gate and the crates that are gone once the bicycle is owned.
#pragma once

#include "engine/audio/AudioClip.h"
#include "scenes/HubCharacterScene.h"

namespace hub {
class BallEntity;
class BotInteractionManager;
class MusicController;
}  // namespace hub

namespace scenes {

struct HubPlay {
    hub::BallEntity* ball = nullptr;
    hub::MusicController* music = nullptr;
    hub::BotInteractionManager* chatter = nullptr;
    hub::Player* dancer = nullptr;  // the bot on the dance floor
};

// The hub's own tune, the loop the scene kit's music source starts with.
engine::AudioClipPtr HubDefaultMusic();

// `kit.music` (when the kit has one) becomes the music controller's source.
HubPlay BuildHubPlay(engine::World& world, const HubSceneKit& kit, const HubCharacterActors& actors);

}  // namespace scenes

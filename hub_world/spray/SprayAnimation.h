// The spray the player plays when he paints an object or a sticker: his animator's "Spray"
// trigger (when it has one), the spray sound once, and the can in his hand for 2 s of game time.
// A new spray restarts it, so the can shows 2 s from the last one.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace hub {

class Player;

inline constexpr float kSpraySeconds = 2;

// Stops every routine of `owner`, then plays the spray on its behalf.
void StartSpray(engine::Behaviour& owner, Player* player, engine::GameObject* can, engine::AudioSource* source,
                const engine::AudioClipPtr& clip);

}  // namespace hub

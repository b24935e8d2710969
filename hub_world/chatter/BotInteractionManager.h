// BotInteractionManager: the chatter with the hub's wandering bots. Every frame it looks within
// `checkRadius` of itself (on the player) for a bot that takes emotes; while one is near, the
// panel of emote buttons shows, and the buttons play the emote on that bot. The panel is switched
// only when a bot comes or goes, never again every frame. The search goes into a fixed buffer and
// allocates nothing.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace hub {

class NPC;

class BotInteractionManager final : public engine::Behaviour {
public:
    static constexpr int kBufferSize = 16;  // colliders looked at per frame, in the order found

    float checkRadius = 5;
    uint32_t entityLayer = 0;                    // layer mask searched
    engine::Ref<engine::GameObject> targetObject;  // the emote buttons; its own object when unset
    engine::Ref<NPC> currentNPC;
    bool lastInteractionState = false;

    void Fun();
    void Aggressive();
    void Friendly();
    // One search (what every frame does).
    void CheckBots();

    void Start() override;
    void Update() override { CheckBots(); }

private:
    std::array<engine::Collider*, kBufferSize> found_{};
};

}  // namespace hub

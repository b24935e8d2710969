// CombatNPC_Holder: a bot's own attacks. For the bot's life it checks every 10 to 20 s whether
// another participant is within reach and then swings on 35 % of those checks; the bot brain also
// asks for one swing at once when it has caught up with the real player. The bot's weapon model
// shows for 1.5 s around every swing, also when the swing does nothing because the bot carries.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace zumbrel {

class Player_Zumbrel;

class CombatNPC_Holder : public engine::Behaviour {
public:
    static constexpr float ATTACK_CHANCE = 0.35f;        // of a check with someone near
    static constexpr float WEAPON_SHOW_SECONDS = 1.5f;

    float minDelay = 10;     // shortest wait between checks, seconds
    float maxDelay = 20;     // longest wait between checks, seconds
    float attackRadius = 3;  // metres of the test for someone near
    uint32_t playerLayerMask = 0;  // the participants' layers; 0: "Player" and "RealPlayer"
    engine::Ref<Player_Zumbrel> _player;          // the bot, taken from the object when created
    engine::Ref<engine::GameObject> _weapon;      // shown while swinging

    // One swing at once, beside the checks.
    void StartAttack();
    // Another participant, active in the scene, within attackRadius.
    bool HasOtherPlayersNearby() const;
    void SetNewDelayRange(float newMin, float newMax);

    void Awake() override;
    void Start() override;

private:
    engine::Routine AttackLoop();
    engine::Routine SwingOnce();
};

}  // namespace zumbrel

// Combat_Zumbrel: the melee attack of one participant. An attack plays the swing ("Attack"); at the
// swing's hit moment (its animation event "AttackAction") every other participant within 3 m is
// pushed into a ragdoll, which also makes a thief drop what he carries. Nobody swings while
// carrying a creature. The real player swings with the on-screen attack button (Q on a
// keyboard), shown while the bat is in hand; bots swing through their CombatNPC_Holder.
#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputId.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace zumbrel {

class Player_Zumbrel;

class Combat_Zumbrel : public engine::Behaviour {
public:
    static constexpr float ATTACK_RADIUS = 3.0f;  // metres around the attacker
    static constexpr float PUSH_FORCE = 10.0f;    // asked of the push (which applies its own impulse)
    static constexpr const char* kAttackButton = "Attack";     // the on-screen button's virtual button
    static constexpr const char* kPlayerLayer = "Player";          // the bots' layer
    static constexpr const char* kRealPlayerLayer = "RealPlayer";  // the real player's own layer
    // Both participants' layers: whom a hit and a bot's reach test look for.
    static uint32_t ParticipantsMask();
    static constexpr const char* kHitEvent = "AttackAction";   // the swing's animation event

    engine::Ref<Player_Zumbrel> player;          // the attacker (the object's own when unset)
    engine::Ref<engine::GameObject> _buttonAttack;  // the on-screen attack button, optional
    engine::AudioClipPtr _whooshClip;
    engine::Ref<engine::AudioSource> _audioSource;  // taken from the object when created

    // Starts a swing: the animator trigger "Attack", unless the attacker carries a creature.
    void Attack();
    // The hit: a whoosh, and every other participant within ATTACK_RADIUS pushed once.
    void AttackAction();
    // Shows or hides the attack button (logged).
    void ShowButtonAttack(bool state);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool Carrying() const;

    engine::ButtonId attackButton_;
    uint32_t playerMask_ = 0;
};

}  // namespace zumbrel

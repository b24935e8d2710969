// The living-thing status of a character that can be hurt: whether it burns or stands in fire, the
// player or mob it belongs to, and what its death does (a player respawns or, in the killer mode,
// takes the killer-mode death; a mob dies its own way).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hub {

class Player;
class PlayerState;

class Entity : public engine::Behaviour {
public:
    bool isFire = false;  // burning now (fire damage is running)
    bool onFire = false;  // standing in fire; set and cleared by the fire zones
    engine::Ref<Player> player;           // the player this entity belongs to, or none for a mob
    engine::Ref<engine::Behaviour> enemy;  // the mob (an IEnemy) this entity belongs to, or none
    engine::Ref<PlayerState> _playerState;  // its isDeath guards against a second death
    bool thisKiller = false;  // plays the killer mode: its death is the killer-mode death

    // Dies, killed by `attacker` (null for fire and mobs): a living player respawns at once.
    void Death(Player* attacker);
    void DeathMethod();
};

}  // namespace hub

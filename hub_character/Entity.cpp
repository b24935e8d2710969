/*
 * Passes a death on to whoever the entity belongs to: the player's side runs through DeathMethod,
 * unless the PlayerState is dead already, and the mob's own Death follows.
 */
#include "hub_character/Entity.h"

#include "engine/animation/Animator.h"
#include "hub_character/Neighbours.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerState.h"

namespace hub {

void Entity::Death(Player* attacker) {
    if (PlayerState* state = _playerState.Get(); state && !state->isDeath) {
        if (attacker)
            if (engine::Animator* a = attacker->animator.Get()) a->SetTrigger("Death");
        StopAllCoroutines();
        DeathMethod();
    }
    if (Behaviour* mob = enemy.Get())
        if (auto* e = dynamic_cast<IEnemy*>(mob)) e->Death(attacker);
}

void Entity::DeathMethod() {
    isFire = false;
    onFire = false;
    PlayerState* state = _playerState.Get();
    Player* owner = player.Get();
    if (!owner) return;
    if (thisKiller)
        owner->KillerDeath(true);
    else
        owner->Respawn();
    // Comes after the respawn or killer death, so the animator gets the isDeath those calls leave
    // behind.
    if (engine::Animator* a = owner->animator.Get()) a->SetBool("isDeath", state && state->isDeath);
}

}  // namespace hub

/*
 * Starts the spray effects: animation, sound and a timed can, each skipped when its part is
 * missing.
 */
#include "hub_world/spray/SprayAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "hub_character/Player.h"

namespace hub {
namespace {

engine::Routine ShowCan(engine::Ref<engine::GameObject> can) {
    if (engine::GameObject* c = can.Get()) c->SetActive(true);
    // The can may be destroyed during the wait, so the reference is asked again afterwards.
    co_await engine::WaitForSeconds(kSpraySeconds);
    if (engine::GameObject* c = can.Get()) c->SetActive(false);
}

}  // namespace

void StartSpray(engine::Behaviour& owner, Player* player, engine::GameObject* can, engine::AudioSource* source,
                const engine::AudioClipPtr& clip) {
    // Ends the earlier can timer: for sprays at 0 and 1.5 s the old one would hide the can at 2 s
    // instead of 3.5 s.
    owner.StopAllCoroutines();
    if (player)
        if (engine::Animator* a = player->animator.Get(); a && a->HasParameter(engine::Animator::StringToHash("Spray")))
            a->SetTrigger("Spray");
    if (source && clip) {
        source->Stop();
        source->PlayOneShot(clip);
    }
    owner.StartCoroutine(ShowCan(engine::Ref<engine::GameObject>(can)));
}

}  // namespace hub

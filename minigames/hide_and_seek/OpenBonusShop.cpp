/*
 * Both trigger events go through one helper that lets only the real player open or close the bonus
 * shop page.
 */
#include "minigames/hide_and_seek/OpenBonusShop.h"

#include "hub_character/Player.h"
#include "minigames/hide_and_seek/BonusManager.h"
#include "minigames/hide_and_seek/PlayerSeeker.h"

namespace minigames {

namespace {
void Open(const engine::Collider& other, bool state) {
    const hub::Player* p = PlayerSeeker::CharacterOf(other);
    if (!p || !p->thisRealPlayer) return;
    // With no shop manager in the scene, the pad does nothing.
    if (BonusManager* shop = BonusManager::instance.Get()) shop->OpenShop(state);
}
}  // namespace

void OpenBonusShop::OnTriggerEnter(engine::Collider& other) { Open(other, true); }
void OpenBonusShop::OnTriggerExit(engine::Collider& other) { Open(other, false); }

}  // namespace minigames

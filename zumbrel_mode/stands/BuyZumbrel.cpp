/*
 * Sells one fixed creature. Action refuses before any payment if the creature, the base or a free
 * slot is missing, then takes the price, places the creature and plays the effects. RealPlayerBase
 * and PlaySaleEffects also serve BuyRandomZumbrel, and the fortune wheel finds its base through
 * RealPlayerBase.
 */
#include "zumbrel_mode/stands/BuyZumbrel.h"

#include <fmt/format.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Log.h"
#include "foundation/kit/UISound.h"
#include "foundation/participant/Player_Zumbrel.h"
#include "foundation/participant/PlayersManager_Zumbrel.h"
#include "zumbrel_mode/base/Base_Zumbrel.h"
#include "zumbrel_mode/base/ZumbrelPoint.h"
#include "zumbrel_mode/kit/ValueSystem_Zumbrel.h"

namespace zumbrel {

// Follows the players' manager to the real player and on to its main base; a gap at any link gives
// null, which callers must check.
Base_Zumbrel* BuyZumbrel::RealPlayerBase() {
    const foundation::PlayersManager_Zumbrel* players = foundation::PlayersManager_Zumbrel::instance.Get();
    const Player_Zumbrel* real = players ? players->realPlayer.Get() : nullptr;
    return real ? real->mainBase.Get() : nullptr;
}

void BuyZumbrel::PlaySaleEffects(const engine::Ref<engine::ParticleSystem>& particle) {
    if (foundation::UISound* sound = foundation::UISound::manager.Get()) sound->PlayPoof(true);
    if (engine::ParticleSystem* effect = particle.Get()) effect->Play();
}

void BuyZumbrel::Action(Player_Zumbrel*) {
    // Checked before anything is paid: a stand with nothing to give takes nothing.
    if (!zumbrel || !zumbrel->prefabInWorld) {
        engine::Log::Error(fmt::format("[BuyZumbrel] The stand has no creature to sell{}; nothing is taken",
                                       zumbrel ? " (\"" + zumbrel->id + "\" has no world template)" : ""),
                           this);
        return;
    }
    Base_Zumbrel* base = RealPlayerBase();
    if (!base) {
        engine::Log::Error("[BuyZumbrel] The scene has no real player with a base", this);
        return;
    }
    ZumbrelPoint* point = base->GetFreeZumbrelPoint();
    if (!point) return;
    // From here on the sale cannot be turned down: the slot is already found, and the price is not
    // given back.
    if (!foundation::ValueSystem_Zumbrel::SubstractionBalance(price, valueType)) return;
    base->PlaceOn(*point, zumbrel);
    PlaySaleEffects(_particle);
}

}  // namespace zumbrel

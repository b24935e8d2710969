// BuyZumbrel: a world stand selling one creature for a fixed price in a chosen currency, put
// straight onto the first free slot of the real player's base (no carrying). The stand serves the
// real player whoever acts, and stays usable.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "foundation/wallets/ValueType.h"
#include "zumbrel_mode/creatures/Zumbrel.h"
#include "zumbrel_mode/kit/Interaction_Zumbrel.h"

namespace engine {
class ParticleSystem;
}

namespace zumbrel {

class Base_Zumbrel;

class BuyZumbrel final : public Interaction_Zumbrel {
public:
    int32_t price = 0;
    foundation::ValueType valueType = foundation::ValueType::Coin;
    ZumbrelPtr zumbrel;                               // the creature sold
    engine::Ref<engine::ParticleSystem> _particle;    // played on a sale; optional

    // The sale: a free slot, then the price, then the creature. A stand without a creature (or
    // whose creature has no world template) logs an error and takes nothing.
    void Action(Player_Zumbrel* player) override;

    // The real player's base in the scene, or none.
    static Base_Zumbrel* RealPlayerBase();
    // The sale's effects: the poof sound and the stand's particle.
    static void PlaySaleEffects(const engine::Ref<engine::ParticleSystem>& particle);
};

}  // namespace zumbrel

// ValueSystem_SingsZumbrel: the singing mode's wallet over the record's balanceSingsZumbrel (2500
// on a fresh record), shown as "$" and the plain number. Coins come from touching creatures and
// the sale store and are spent on eggs. Every change saves the record; a spend without enough
// coins shows the no-money toast and returns false.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/texts/LanguageDirectory.h"
#include "foundation/wallets/ValueType.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace singing {

class ValueSystem_SingsZumbrel final : public engine::Behaviour {
public:
    inline static engine::Ref<ValueSystem_SingsZumbrel> instance;

    engine::Ref<engine::Text> _balanceView_money;
    engine::Ref<engine::ParticleSystem> _moneyParticle;
    foundation::LanguageDirectory _noMoney{"Недостаточно денег!", "Not enough money!", "Yeterli paran yok!"};

    // Coins only: the balance grows (held within 32 bits); above 0 the get-money sound and particle.
    // The text refreshes and the record saves whatever the type. Without a wallet in the scene the
    // record is credited and saved all the same.
    static void AddBalance(int32_t amount, foundation::ValueType type);
    // Coins only, when the balance holds `amount`: takes it, refreshes, saves, true. Otherwise the
    // no-money toast and false (no wallet in the scene: refused with an error).
    static bool SubstractionBalance(int32_t amount, foundation::ValueType type);
    void _AddBalance(int32_t amount, foundation::ValueType type);
    bool _SubstractionBalance(int32_t amount, foundation::ValueType type);

    void UpdateBalance();
    void InitializationBalance() { UpdateBalance(); }

    void Awake() override { instance = this; }
    void Start() override { UpdateBalance(); }
};

}  // namespace singing

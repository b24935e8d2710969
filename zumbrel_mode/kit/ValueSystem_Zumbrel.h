// ValueSystem_Zumbrel: the wallet of the two Zumbrel scenes (the mode and its competition), over
// the record's creature-mode wallet playerData.wallet (money, diamonds, wins). While the steal
// competition runs (StealRules::isCompetition) coins live in the scene's `localMoney` instead and
// are never saved; the record's money is left untouched.
//
// Every credit saves the record; a spend of coins, diamonds or wins saves when it succeeds
// (competition coins excepted). A spend without funds shows the no-money toast.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/texts/LanguageDirectory.h"
#include "foundation/wallets/ValueType.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace foundation {

class ValueSystem_Zumbrel : public engine::Behaviour {
public:
    // The scene's wallet; empty before its object is created and after its scene is gone.
    inline static engine::Ref<ValueSystem_Zumbrel> instance;

    engine::Ref<engine::Text> _balanceView_money;     // "$" + coins, plain number
    engine::Ref<engine::Text> _balanceView_diamonds;  // optional, plain number
    engine::Ref<engine::Text> _balanceView_wins;      // optional, plain number
    engine::Ref<engine::ParticleSystem> _moneyParticle;  // played when coins or diamonds arrive
    // Coins of the running competition (its start value is scene data); never saved.
    int32_t localMoney = 0;
    // The toast of a spend without funds (the creature catalogue's no-money text).
    LanguageDirectory _noMoney{"Недостаточно денег!", "Not enough money!", "Yeterli paran yok!"};

    // Raised after every credit and every saved coin spend: the rebirth panel re-checks its
    // requirements here.
    engine::Event<> balanceChecked;

    // Wins and diamonds to the wallet, coins to the wallet or (competition) to `localMoney`; the
    // get-money sound and particle for coins and diamonds above 0; then the rebirth check, the
    // texts and a save, whatever the type. Without a wallet in the scene the record's wallet is
    // credited and saved outside the competition (an error inside it).
    static void AddBalance(int32_t amount, ValueType type);
    // Takes `amount` of coins, diamonds or wins when there is that much and saves (competition
    // coins: not saved). Otherwise (too little, or a type the wallet does not keep) the no-money
    // toast and false. No wallet in the scene: refused with an error.
    static bool SubstractionBalance(int32_t amount, ValueType type);
    void _AddBalance(int32_t amount, ValueType type);
    bool _SubstractionBalance(int32_t amount, ValueType type);

    void InitializationBalance() { UpdateBalance(); }
    // The texts; during the competition also the real player's own `localMoney`, which the
    // leaderboard ranks.
    void UpdateBalance();

    void Awake() override { instance = this; }
    void Start() override { UpdateBalance(); }
};

}  // namespace foundation

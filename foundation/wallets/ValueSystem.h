// ValueSystem: the wallet of the hub-era scenes (hub, courses, hide-and-seek, killer). Coins and
// diamonds are the record's playerData.balance and .diamond, the killer's upgrade boxes its
// killer.defaultUpgradeBox and .advancedUpgradeBox; wins are not kept here. Callers anywhere use
// the static AddBalance and SubstractionBalance, which go to the scene's instance.
//
// A credit saves the record at once; a spend does not (the caller saves once its purchase is
// complete).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/wallets/ValueType.h"

namespace engine {
class Text;
}

namespace foundation {

// Also the reward target of the hub rewards ("99" coins, "1" diamonds, the course, hide-and-seek
// and killer payouts): the reward dispatch finds it in the scene.
class ValueSystem : public engine::Behaviour, public services::IValueSystem {
public:
    // Coins given by the scene's "more money" button.
    static constexpr int32_t MORE_MONEY_AMOUNT = 1500;

    // The scene's wallet; empty before its object is created and after its scene is gone.
    inline static engine::Ref<ValueSystem> instance;

    engine::Ref<engine::Text> _balanceView;         // coins, plain number
    engine::Ref<engine::Text> _diamondBalanceView;  // diamonds, plain number
    engine::Ref<engine::Text> _defaultBoxUpgrade;   // "x" + boxes; unset in scenes without boxes
    engine::Ref<engine::Text> _advancedBoxUpgrade;

    // Adds `amount` (no bounds beyond the balance's range), refreshes the texts, plays the
    // get-money sound and saves. A type the wallet does not keep changes nothing but still does
    // the rest. Without a wallet in the scene the record is still credited and saved.
    static void AddBalance(int32_t amount, ValueType type);
    // Takes `amount` when there is that much: true, with the buy sound. Too little plays the error
    // sound; a type the wallet does not keep (or no wallet in the scene) is refused. Not saved.
    static bool SubstractionBalance(int32_t amount, ValueType type);
    void _AddBalance(int32_t amount, ValueType type);
    bool _SubstractionBalance(int32_t amount, ValueType type);

    void InitializationBalance() { UpdateBalance(); }
    void UpdateBalance();
    // MORE_MONEY_AMOUNT coins (the scene's button).
    void AddMoreMoney() { _AddBalance(MORE_MONEY_AMOUNT, ValueType::Coin); }

    // services::IValueSystem: a credit as AddBalance gives it.
    void AddCoins(int amount) override { _AddBalance(amount, ValueType::Coin); }
    void AddDiamonds(int amount) override { _AddBalance(amount, ValueType::Diamond); }

    // The record field that keeps `type`, or nullptr.
    static int32_t* BalanceField(ValueType type);

    void Awake() override { instance = this; }
    void Start() override { UpdateBalance(); }

private:
    // Applies the credit to the record and logs the change.
    static void Credit(int32_t amount, ValueType type);
};

}  // namespace foundation

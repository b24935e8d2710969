// ValueSystem_Drevik: the wallet of the tower climb. Drevik coins (playerData.drevikBalance) are
// earned on ladders and spent on wings and pet cases; Drevik wins (playerData.winDrevikBalance)
// are earned at the top of a tower. Every credit flies a few coin or win icons into their counter
// (on real time, so they keep coming while the game is paused) and saves; a paid spend saves too.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/wallets/ValueType.h"

namespace engine {
class Canvas;
class RectTransform;
class Text;
}  // namespace engine

namespace minigames {

class ValueSystem_Drevik : public engine::Behaviour, public services::IValueSystem_Drevik {
public:
    static constexpr int32_t MORE_MONEY_AMOUNT = 1500;

    // The scene's wallet; empty before its object is created and after its scene is gone.
    inline static engine::Ref<ValueSystem_Drevik> instance;

    engine::Ref<engine::Text> _balanceView;  // Drevik coins, abbreviated ("1.5K")
    engine::Ref<engine::Text> _winsView;     // Drevik wins, plain number
    engine::Prefab coinPrefab;               // a flying coin icon (an interface element)
    engine::Prefab winPrefab;                // a flying win icon
    engine::Ref<engine::RectTransform> spawnArea;           // icons appear at random points in it
    engine::Ref<engine::RectTransform> targetPositionCoin;  // where coin icons fly (the counter)
    engine::Ref<engine::RectTransform> targetPositionWin;
    float spawnDelay = 0.2f;         // seconds between two icons of one credit (real time)
    float moveDuration = 1.0f;       // seconds of the flight to the counter
    float pullBackDistance = 50.0f;  // screen pixels of the first hop, straight down
    float pullBackDuration = 0.3f;   // seconds of that hop
    engine::Ref<engine::Canvas> canvas;  // its world camera converts points (none: screen overlay)

    // Icons a credit of `amount` flies: 1 below 5, amount / 5 up to 54, 10 from 55 on.
    static int IconCount(int32_t amount);

    // Coins or wins grow by `amount` and fly their icons; any other type changes nothing. Then the
    // counters, the get-money sound and a save, whatever the type. Without a wallet in the scene
    // the record is still credited and saved.
    static void AddBalance(int32_t amount, foundation::ValueType type);
    // Pays `amount` coins: true and saved, with the buy sound. Too few coins: the error sound and
    // false; any other type (or no wallet in the scene): false.
    static bool SubstractionBalance(int32_t amount, foundation::ValueType type);
    void _AddBalance(int32_t amount, foundation::ValueType type);
    bool _SubstractionBalance(int32_t amount, foundation::ValueType type);

    // A rewarded grant or the climb's banking: coins as AddBalance gives them.
    void AddCoins(int amount) override { _AddBalance(amount, foundation::ValueType::Coin); }

    void AddMoreMoney() { _AddBalance(MORE_MONEY_AMOUNT, foundation::ValueType::Coin); }
    void InitializationBalance() { UpdateBalance(); }
    void UpdateBalance();

    void Awake() override { instance = this; }
    void Start() override { UpdateBalance(); }

    // The record field that keeps `type` (coins or wins), or nullptr.
    static int32_t* BalanceField(foundation::ValueType type);

private:
    // Applies the credit to the record and logs the change.
    static void Credit(int32_t amount, foundation::ValueType type);
    void FlyIcons(int count, foundation::ValueType type);
    void SpawnIcon(const engine::Prefab& prefab, engine::Ref<engine::RectTransform> target);
};

}  // namespace minigames

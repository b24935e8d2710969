// Enemy: a melee mob of the killer locations (and the hub's training mob). It walks on the
// navigation mesh toward the nearest living player within 20 m and bites it for 10 every 1.5 s.
// Its death heals the killer (three times in four) and counts as the killer's kill; a kill by the
// real player throws 1 to 4 killer coins around. A mob flagged `giveSuperSkin` also grants the
// super skin and ends the hub's first training step.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "hub_character/Neighbours.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace hub {
class Player;
}

namespace minigames {

// What a super-skin mob calls in the hub's training guide (Training).
using ITraining = hub::ITraining;

class Enemy : public engine::Behaviour, public hub::IEnemy {
public:
    static constexpr float PLAYER_UPDATE_INTERVAL = 0.5f;
    static constexpr float kHealChance = 0.75f;
    static constexpr float kHealMin = 20, kHealMax = 50;
    static constexpr int kCoinValue = 25;        // times the difficulty from 2 on
    static constexpr float kCoinThrowRadius = 5;  // metres
    static constexpr int kSuperSkinCloth = 10;

    engine::Ref<hub::Player> target;
    float searchRadius = 20;
    float searchInterval = 1;
    double lastSearchTime = 0;
    float distanceDamage = 2;
    float distanceToTarget = 0;
    float damage = 10;
    float attackDelay = 1.5f;
    double lastAttackTime = -1e9;  // none yet: the first bite comes on the first frame in range
    bool isDeath = false;
    int countDropMax = 4;
    engine::Prefab _coin;  // a killer coin (thisKiller set)
    float _coinYOffset = 0.5f;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Animator> _animator;
    bool giveSuperSkin = false;
    std::string _iconNotification;  // icon of the super-skin notice; none: no notice

    // Every player of the scene, shared by all mobs, refreshed at most every 0.5 s.
    inline static std::vector<engine::Ref<hub::Player>> _allPlayers;
    inline static double _lastPlayerUpdateTime = -1e9;

    // The nearest living player strictly within searchRadius (ties: the earlier in the list).
    void FindNearestPlayer();
    static hub::Player* Nearest(const std::vector<engine::Ref<hub::Player>>& players, engine::Vector3 from,
                                float radius);
    static engine::Vector3 GetRandomPointAround(engine::Vector3 centre, float radius, float height);
    // The coin value at a difficulty: 25 × difficulty for 2 to 4, else 25.
    static int CoinValue(int hardLvl);

    void HurtDamage(float damage) override;
    void Death(hub::Player* killer) override;

    void Start() override;
    void Update() override;

private:
    void Bite();
    void DropCoins();
};

}  // namespace minigames

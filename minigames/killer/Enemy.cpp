/*
 * Drives a mob from search to bite to death. Update renews the target on a timer, sends the
 * navigation agent after it and calls Bite when both distance and delay allow. The player list
 * behind the search is static, so one mob's refresh serves the others. Death runs once: it stops
 * the agent, rewards the killer, handles the super skin and destroys the object last.
 */
#include "minigames/killer/Enemy.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/kit/NotificationManager.h"
#include "foundation/kit/UISound.h"
#include "foundation/pickups/Coin.h"
#include "foundation/pickups/PhysObject.h"
#include "foundation/save/YG2.h"
#include "foundation/targets/RewardTargets.h"
#include "foundation/texts/TextLanguage.h"
#include "foundation/texts/TextUtility.h"
#include "hub_character/Health.h"
#include "hub_character/ParabolicMovement.h"
#include "hub_character/Player.h"
#include "hub_character/PlayerState.h"
#include "minigames/killer/KillerCore.h"

namespace minigames {

namespace {
// A player without a state component counts as living, so it can still be chosen and bitten.
bool Alive(const hub::Player& p) {
    const hub::PlayerState* state = p.playerState.Get();
    return !state || !state->isDeath;
}
}  // namespace

int Enemy::CoinValue(int hardLvl) { return hardLvl >= 2 && hardLvl <= 4 ? kCoinValue * hardLvl : kCoinValue; }

// The point lies on the rim of the circle, not inside it: the angle is random but the distance is
// fixed. The height is added to the centre's own.
engine::Vector3 Enemy::GetRandomPointAround(engine::Vector3 centre, float radius, float height) {
    const float a = engine::Random::Shared().Range(0.0f, 360.0f) * engine::math::DEG2RAD;
    return centre + engine::Vector3{std::cos(a) * radius, height, std::sin(a) * radius};
}

// Works on squared distances to avoid square roots. The limit starts at the squared radius and
// shrinks with each closer player: with radius 20 it is 400, so a player 25 away (625) is skipped
// and one 10 away (100) becomes the new limit. Height differences count too.
hub::Player* Enemy::Nearest(const std::vector<engine::Ref<hub::Player>>& players, engine::Vector3 from, float radius) {
    hub::Player* best = nullptr;
    float bestSq = radius * radius;
    for (const auto& ref : players) {
        hub::Player* p = ref.Get();
        if (!p || !Alive(*p)) continue;
        const engine::Vector3 d = p->transform()->GetPosition() - from;
        const float sq = glm::dot(d, d);
        if (sq < bestSq) {
            best = p;
            bestSq = sq;
        }
    }
    return best;
}

// The scene scan is the costly part, so it is limited by the shared time stamp; the choice from
// the list is made anew for this mob on each call. Players who have joined since the last scan are
// not seen until the next one.
void Enemy::FindNearestPlayer() {
    const double now = Time().time;
    if (now - _lastPlayerUpdateTime > PLAYER_UPDATE_INTERVAL) {
        _allPlayers.clear();
        for (hub::Player* p : world().FindObjectsOfType<hub::Player>()) _allPlayers.emplace_back(p);
        _lastPlayerUpdateTime = now;
    }
    target = Nearest(_allPlayers, transform()->GetPosition(), searchRadius);
}

void Enemy::Start() {
    if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
    FindNearestPlayer();
    lastSearchTime = Time().time;
    // Stops the agent half a metre inside bite range: with the default 2 the mob halts at 1.5,
    // where the distance test in Update passes.
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->stoppingDistance = distanceDamage - 0.5f;
}

void Enemy::Update() {
    if (isDeath) return;
    const double now = Time().time;
    if (now - lastSearchTime > searchInterval) {
        FindNearestPlayer();
        lastSearchTime = now;
    }
    hub::Player* t = target.Get();
    engine::Animator* animator = _animator.Get();
    if (!t) {
        if (animator) animator->SetBool("isWalking", false);
        return;
    }
    if (!Alive(*t)) {
        // Dropping a dead target leaves the mob without one until the next timed search, which
        // skips the dead.
        target = nullptr;
        return;
    }
    engine::NavMeshAgent* agent = _agent.Get();
    if (!agent || !agent->enabled()) return;
    agent->SetDestination(t->transform()->GetPosition());
    distanceToTarget = glm::distance(transform()->GetPosition(), t->transform()->GetPosition());
    // The distance is a straight line, not the length of the path. The delay is measured from the
    // last bite, whichever player took it.
    if (distanceToTarget <= distanceDamage && now - lastAttackTime > attackDelay) Bite();
    if (animator) animator->SetBool("isWalking", glm::length(agent->velocity()) > 0.1f);
}

// Checks the target again for itself, and starts the delay even if that player has no Health to
// hurt. No player is passed as the source of the damage.
void Enemy::Bite() {
    hub::Player* t = target.Get();
    if (!t || !Alive(*t)) return;
    if (auto* health = dynamic_cast<hub::Health*>(t->health.Get())) health->HurtDamage(damage, nullptr);
    if (engine::Animator* animator = _animator.Get()) animator->Play("Attack");
    lastAttackTime = Time().time;
}

void Enemy::HurtDamage(float) {}

void Enemy::Death(hub::Player* killer) {
    if (isDeath) return;
    // Set before the rewards, so a second call returns above and cannot pay the kill twice.
    isDeath = true;
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    engine::Random& random = engine::Random::Shared();
    if (killer) {
        if (random.Value() <= kHealChance) {
            if (auto* health = dynamic_cast<hub::Health*>(killer->health.Get())) health->Heal(random.Range(kHealMin, kHealMax));
            engine::Log::Info("Исцеление сработало!", this);
        }
        // KillerCore ranks its board by this count, so bots' kills must be counted too, though
        // only the real player's kills drop coins.
        ++killer->killedMobs;
        if (killer->thisRealPlayer) DropCoins();
    }
    // Skipped once the save has boxDestroy set; this method only reads that flag.
    if (giveSuperSkin && !YG::YG2::saves.playerData.boxDestroy) {
        if (auto* clothes = services::FindInScene<services::IClothManager>(world())) clothes->AddCloth(kSuperSkinCloth, true);
        // Without an icon both the notice and the win sound are left out, but the skin is still
        // granted and the training step still completed.
        if (!_iconNotification.empty()) {
            const foundation::LanguageDirectory notice{"Вы получили супер скин!", "You got a super skin!",
                                                       "Super bir gorunum aldiniz!"};
            foundation::NotificationManager::SetNotification(
                foundation::text::Pick(notice, foundation::DeviceTextLanguage()), _iconNotification,
                foundation::MessageType::Default);
            if (auto* sound = foundation::UISound::manager.Get()) sound->PlayWin(false);
        }
        if (auto* training = services::FindInScene<ITraining>(world())) training->CompleteTraining1();
    }
    world().Destroy(gameObject());
}

void Enemy::DropCoins() {
    if (!_coin) return;
    engine::Random& random = engine::Random::Shared();
    // The upper bound is excluded, so the default countDropMax of 4 calls Range(1, 5) and gives 1
    // to 4 coins.
    const int n = random.Range(1, countDropMax + 1);
    const engine::Vector3 at = transform()->GetPosition();
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = world().Instantiate(_coin, at, engine::Quaternion{1, 0, 0, 0});
        auto* coin = go ? go->GetComponentInChildren<foundation::Coin>() : nullptr;
        if (!coin) continue;
        // The value is set on each coin, not shared among them: three coins at difficulty 3 are
        // worth 75 each, 225 together.
        coin->amount = CoinValue(KillerCore::HardLvl);
        coin->thisKiller = true;
        hub::ParabolicMovement::MoveObject(coin->physObject.Get(), at, GetRandomPointAround(at, kCoinThrowRadius, _coinYOffset),
                                           true, false);
    }
}

}  // namespace minigames

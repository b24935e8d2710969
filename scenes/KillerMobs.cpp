/*
 * Turns a mob description into a prefab, a function that builds the whole mob in whatever world it
 * is called with. The description is moved into the function, so a spawn point can keep the prefab
 * after the caller's copy is gone. Components are added in the order they refer to each other:
 * agent, enemy, entity, then health.
 */
#include "scenes/KillerMobs.h"

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/pickups/Coin.h"
#include "hub_character/Entity.h"
#include "hub_character/Health.h"
#include "minigames/killer/Enemy.h"
#include "scenes/prefabs/CoinPrefab.h"
#include "scenes/prefabs/CreatureFigurePrefab.h"
#include "scenes/prefabs/HubPlayer.h"

namespace scenes {
namespace {

using engine::GameObject;

GameObject* KillerCoin(engine::World& world) {
    foundation::Coin* coin = prefabs::BuildWorldCoin(world, "KillerCoin");
    coin->thisKiller = true;
    return coin->gameObject();
}

}  // namespace

engine::Prefab KillerMobPrefab(KillerMobKind kind) {
    return [kind = std::move(kind)](engine::World& world) {
        GameObject* root = world.CreateGameObject(kind.name);
        root->layer = prefabs::kHubEntityLayer;
        root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* capsule = root->AddComponent<engine::CapsuleCollider>();
        // With size 1.1 the capsule is 1.32 high, 0.44 in radius and centred at 0.66, so its lower
        // end rests at the object's origin, the feet.
        capsule->SetHeight(kind.size * 1.2f);
        capsule->SetRadius(kind.size * 0.4f);
        capsule->SetCenter({0, kind.size * 0.6f, 0});
        foundation::CreatureFigureDescription figure = prefabs::FallbackCreatureFigure(kind.id, kind.size);
        figure.color = kind.color;
        // A full look replaces the fallback whole, colour and size included. The capsule still
        // follows kind.size, so the two sizes have to be kept equal by whoever fills the
        // description.
        if (kind.figure) figure = *kind.figure;
        prefabs::BuildCreatureFigure(root->transform(), figure, prefabs::CreatureFigureStyle{});
        auto* agent = root->AddComponent<engine::NavMeshAgent>();
        agent->speed = kind.speed;
        auto* enemy = root->AddComponent<minigames::Enemy>();
        enemy->_agent = agent;
        if (kind.dropsCoins) enemy->_coin = KillerCoin;
        enemy->giveSuperSkin = kind.giveSuperSkin;
        enemy->_iconNotification = kind.superSkinIcon;
        auto* entity = root->AddComponent<hub::Entity>();
        entity->enemy = enemy;
        auto* health = root->AddComponent<hub::Health>();
        health->entity = entity;
        health->_enemy = enemy;
        health->maxHealth = kind.health;
        health->currentHealth = kind.health;
        return root;
    };
}

}  // namespace scenes

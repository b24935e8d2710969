/*
 * Builds a coin whose root carries the trigger and the components, while the visible disc is a
 * child.
 */
#include "scenes/prefabs/CoinPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/pickups/Coin.h"
#include "foundation/pickups/PhysObject.h"

namespace scenes::prefabs {
namespace {

// The disc gets its own object so that its turn and flat scale leave the trigger upright.
const engine::Color kCoinColor{1, 0.82f, 0.15f, 1};

}  // namespace

foundation::Coin* BuildWorldCoin(engine::World& world, std::string name) {
    engine::GameObject* go = world.CreateGameObject(std::move(name));
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({0.8f, 1.6f, 0.8f});
    // A trigger reports overlaps without blocking whoever walks in.
    box->SetIsTrigger(true);
    engine::GameObject* body = world.CreateGameObject("Body", go->transform());
    body->transform()->SetLocalScale({0.5f, 0.06f, 0.5f});
    // Tips the cylinder's axis from y to z, which stands the disc on its edge.
    body->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* mesh = body->AddComponent<engine::MeshRenderer>();
    mesh->primitive = engine::PrimitiveType::Cylinder;
    mesh->material().color = kCoinColor;
    auto* coin = go->AddComponent<foundation::Coin>();
    // Coin refers to both its PhysObject and its disc, so these links must be set here.
    coin->physObject = go->AddComponent<foundation::PhysObject>();
    coin->_body = body;
    return coin;
}

}  // namespace scenes::prefabs

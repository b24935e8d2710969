/*
 * Puts up two separate things in the hub: a guide figure with a line and a marked training ground,
 * and a coin shooter on a mast. BuildHubTraining runs both builders inside one build bracket and
 * returns the two components for the caller to connect further. The places come from shared layout
 * constants, so the line's target and the ground patch are set from the same point.
 */
#include "scenes/HubWorldTraining.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/pickups/Coin.h"
#include "hub_world/training/FaceCreator.h"
#include "hub_world/training/RaycastShooter.h"
#include "hub_world/training/Training.h"
#include "scenes/HubWorldLayout.h"
#include "scenes/SceneKit.h"
#include "scenes/prefabs/CharacterFigurePrefab.h"
#include "scenes/prefabs/CoinPrefab.h"
#include "scenes/prefabs/HubPlayer.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const Color kGuideCoat{0.25f, 0.6f, 0.3f, 1};
const Color kLineColor{1, 0.85f, 0.2f, 0.9f};
const Color kTrainingGroundColor{0.62f, 0.55f, 0.45f, 1};
constexpr float kTrainingGroundSide = 12;  // metres, round the training target
const Color kMastColor{0.45f, 0.45f, 0.5f, 1};
const Color kMuzzleColor{1, 0.8f, 0.1f, 1};

// Puts the collider, the figure, the line and the Training behaviour on one object, then adds the
// ground patch as a separate object. The line must exist before Training is given its pointer.
hub::Training* BuildGuide(engine::World& world) {
    GameObject* guide = world.CreateGameObject("TrainingGuide");
    guide->transform()->SetPosition(kHubTrainingGuide);
    guide->transform()->SetEulerAngles({0, 180, 0});  // faces the training ground to the south
    auto* capsule = guide->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(1.8f);
    capsule->SetRadius(0.4f);
    // Half of the 1.8 m height, so the capsule runs from the feet at y = 0 to the top of the head.
    capsule->SetCenter({0, 0.9f, 0});
    foundation::FigureLook look;
    look.shirt = kGuideCoat;
    look.hair = {0.85f, 0.85f, 0.8f, 1};
    prefabs::BuildCharacterFigure(guide, look);
    guide->AddComponent<hub::FaceCreator>();

    auto* line = guide->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.15f;
    line->startColor = line->endColor = kLineColor;
    // The line starts switched off, so nothing is drawn until its renderer is enabled.
    line->SetEnabled(false);
    auto* training = guide->AddComponent<hub::Training>();
    training->targetPoint = {kHubTrainingTarget};
    training->lineRenderer = line;

    GameObject* ground = world.CreateGameObject("TrainingGround");
    // The slab is 2 cm thick and raised by 1 cm, so its underside is level with the target and its
    // top stays clear of the ground.
    ground->transform()->SetPosition(kHubTrainingTarget + Vector3{0, 0.01f, 0});
    ground->transform()->SetLocalScale({kTrainingGroundSide, 0.02f, kTrainingGroundSide});
    ground->AddComponent<engine::MeshRenderer>()->material().color = kTrainingGroundColor;
    return training;
}

hub::RaycastShooter* BuildShooter(engine::World& world) {
    const Vector3 foot{kHubCoinShooter.x, 0, kHubCoinShooter.z};
    // The mast runs from the ground to one metre under the shooter's centre. At a height of 5 it
    // would be 4 m tall with its centre at y = 2. The layout height must stay above 1, or the
    // block would have no positive height.
    SolidBlock(world, "ShooterMast", foot + Vector3{0, kHubCoinShooter.y * 0.5f - 0.5f, 0},
               {0.6f, kHubCoinShooter.y - 1, 0.6f}, kMastColor);  // not ground: no coin lands on it
    GameObject* muzzle = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Sphere, "CoinShooter");
    muzzle->transform()->SetPosition(kHubCoinShooter);
    muzzle->transform()->SetLocalScale({1.4f, 1.4f, 1.4f});
    muzzle->GetComponent<engine::MeshRenderer>()->material().color = kMuzzleColor;
    auto* shooter = muzzle->AddComponent<hub::RaycastShooter>();
    // The field is a bit mask, not a layer number: layer 3 would be written as 8.
    shooter->groundLayer = 1u << prefabs::kHubGroundLayer;
    // The prefab is a function that builds a new coin at each call. BuildWorldCoin returns a
    // component, so its game object is passed on.
    shooter->coinPrefab = [](engine::World& w) { return prefabs::BuildWorldCoin(w, "ShooterCoin")->gameObject(); };
    return shooter;
}

}  // namespace

// The two pointers refer to components that live on world objects; the struct does not own them.
HubTraining BuildHubTraining(engine::World& world) {
    world.BeginBuild();
    HubTraining t;
    t.guide = BuildGuide(world);
    t.shooter = BuildShooter(world);
    world.EndBuild();
    return t;
}

}  // namespace scenes

#include "scenes/HubWorldGuide.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "hub_world/world/Arrow.h"
#include "hub_world/world/MathCore.h"
#include "hub_world/world/MiniMapCamera.h"

namespace scenes {
namespace {

const engine::Color kArrowColor{1, 0.82f, 0.1f, 1};

// A part of the arrow's body: a box of `size` at `at`, turned `yaw` degrees, pointing along +z.
void ArrowPart(engine::World& world, engine::Transform* body, engine::Vector3 at, engine::Vector3 size, float yaw) {
    engine::GameObject* part = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "ArrowPart");
    part->transform()->SetParent(body, false);
    part->transform()->SetLocalPosition(at);
    part->transform()->SetLocalEulerAngles({0, yaw, 0});
    part->transform()->SetLocalScale(size);
    part->GetComponent<engine::MeshRenderer>()->material().color = kArrowColor;
}

}  // namespace

hub::Arrow* BuildHubArrow(engine::World& world, engine::Transform* player) {
    engine::GameObject* root = world.CreateGameObject("Arrow");
    engine::GameObject* body = world.CreateGameObject("Body", root->transform());
    ArrowPart(world, body->transform(), {0, 0, -0.25f}, {0.18f, 0.12f, 0.7f}, 0);   // the shaft
    ArrowPart(world, body->transform(), {0.14f, 0, 0.2f}, {0.16f, 0.12f, 0.5f}, -40);  // the head's two sides
    ArrowPart(world, body->transform(), {-0.14f, 0, 0.2f}, {0.16f, 0.12f, 0.5f}, 40);
    auto* arrow = root->AddComponent<hub::Arrow>();
    arrow->_parentTarget = player;
    arrow->_body = body;
    // The map camera's mark follows the player; the math core is an empty part of the world.
    world.CreateGameObject("MiniMapCamera")->AddComponent<hub::MiniMapCamera>()->_target = player;
    world.CreateGameObject("MathCore")->AddComponent<hub::MathCore>();
    return arrow;
}

}  // namespace scenes

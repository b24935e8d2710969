/*
 * Builds the plain objects a scene starts from and returns their pointers for the caller to
 * extend. BuildStage gives its ground a mesh but no collider, so a scene whose player walks on it
 * adds one, as BuildSingingScene does. SolidBlock and TriggerBlock each make one box: the first is
 * drawn and solid, the second has a collider only.
 */
#include "scenes/SceneKit.h"

#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

Stage BuildStage(engine::World& world, const StageSettings& s) {
    Stage stage;
    stage.camera = world.CreateGameObject("Main Camera");
    stage.camera->tag = "MainCamera";
    stage.camera->transform()->SetPosition(s.cameraPosition);
    stage.camera->transform()->SetEulerAngles(s.cameraEuler);
    stage.camera->AddComponent<engine::Camera>();

    stage.light = world.CreateGameObject("Directional Light");
    stage.light->transform()->SetEulerAngles({50, -30, 0});
    stage.light->AddComponent<engine::Light>();

    stage.ground = world.CreateGameObject("Ground");
    // Lowered by half its height: at the default 1 m the centre lies at y = -0.5 and the top at 0.
    stage.ground->transform()->SetPosition({0, -s.groundSize.y * 0.5f, 0});
    stage.ground->transform()->SetLocalScale(s.groundSize);
    auto* groundMesh = stage.ground->AddComponent<engine::MeshRenderer>();
    groundMesh->material().color = s.groundColor;
    return stage;
}

engine::GameObject* SolidBlock(engine::World& world, const char* name, const engine::Vector3& centre,
                       const engine::Vector3& size, const engine::Color& color, int layer, engine::Transform* parent) {
    engine::GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->SetPosition(centre);
    // The scale sizes both the mesh and the default-sized collider; children placed under the
    // block would inherit it.
    go->transform()->SetLocalScale(size);
    go->layer = layer;
    go->AddComponent<engine::MeshRenderer>()->material().color = color;
    go->AddComponent<engine::BoxCollider>();
    return go;
}

engine::GameObject* TriggerBlock(engine::World& world, const std::string& name, const engine::Vector3& centre,
                                 const engine::Vector3& size, int layer, engine::Transform* parent) {
    engine::GameObject* go = world.CreateGameObject(name, parent);
    go->transform()->SetPosition(centre);
    go->layer = layer;
    auto* box = go->AddComponent<engine::BoxCollider>();
    // The size goes into the collider and the scale stays untouched, so children are not
    // stretched.
    box->SetSize(size);
    box->SetIsTrigger(true);
    return go;
}

}  // namespace scenes

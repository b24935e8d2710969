/*
 * Gives each built-in shape its box in object space and builds ready-made objects for a shape.
 * CreatePrimitive stores the shape in the new component, and localBounds picks the box from it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Bounds MeshRenderer::localBounds() const {
    switch (primitive) {
        case PrimitiveType::Cube:
        case PrimitiveType::Sphere: return {{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder: return {{0, 0, 0}, {0.5f, 1.0f, 0.5f}};
        // The second triple holds half sizes: the plane's 10 m side gives 5, and its height is
        // zero.
        case PrimitiveType::Plane: return {{0, 0, 0}, {5.0f, 0.0f, 5.0f}};
        case PrimitiveType::Quad: return {{0, 0, 0}, {0.5f, 0.5f, 0.0f}};
    }
    return {};
}

GameObject* MeshRenderer::CreatePrimitive(World& world, PrimitiveType type, std::string name) {
    // Indexed by the enum's value, so the order must match PrimitiveType.
    static const char* kNames[] = {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
    GameObject* go = world.CreateGameObject(name.empty() ? kNames[int(type)] : std::move(name));
    go->AddComponent<MeshRenderer>()->primitive = type;
    return go;
}

void MeshRenderer::Enlist(RenderSystem& system, bool add) { system.List(this, add); }

}  // namespace engine

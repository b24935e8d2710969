// MeshRenderer: one of the built-in shapes, centred on the object: Cube (1 m), Sphere (1 m
// across), Capsule and Cylinder (1 m across, 2 m tall along y), Plane (10 m square in x-z,
// facing up) and Quad (1 m square in x-y, facing -z).
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class GameObject;
class World;

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshRenderer : public Renderer {
public:
    PrimitiveType primitive = PrimitiveType::Cube;

    Bounds localBounds() const override;

    // A new object with a mesh renderer of the shape.
    static GameObject* CreatePrimitive(World& world, PrimitiveType type, std::string name = {});

protected:
    void Enlist(RenderSystem& system, bool add) override;
};

}  // namespace engine

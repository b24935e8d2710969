/*
 * Builds the visible wings from two stretched cubes under one empty root, mirrored left and right.
 * The returned function does the work when it is called with a world, so one recipe can make many
 * models.
 */
#include "minigames/drevik/WingModel.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace minigames {

engine::Prefab WingModel(engine::Color color, float span) {
    // Colour and span are captured by value because the function runs after WingModel has
    // returned.
    return [color, span](engine::World& world) {
        engine::GameObject* root = world.CreateGameObject("WingModel");
        // `side` mirrors position and tilt. With span 1.2 the cubes are centred at x -0.6 and 0.6,
        // scaled to 1.2 in x and turned by -20 and 20 degrees.
        for (float side : {-1.0f, 1.0f}) {
            engine::GameObject* half = engine::MeshRenderer::CreatePrimitive(world, engine::PrimitiveType::Cube, "Feather");
            half->transform()->SetParent(root->transform(), false);
            half->transform()->SetLocalPosition({side * span * 0.5f, 0.1f, 0});
            half->transform()->SetLocalEulerAngles({0, 0, side * 20.0f});
            half->transform()->SetLocalScale({span, 0.6f, 0.05f});
            half->GetComponent<engine::MeshRenderer>()->material().color = color;
        }
        return root;
    };
}

}  // namespace minigames

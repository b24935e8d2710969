/*
 * Finds the mesh once at Awake, unless one is assigned, and recolours its material; without a mesh
 * nothing happens.
 */
#include "hub_world/spray/ColorWorld.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace hub {

void ColorWorld::Awake() {
    if (!meshRenderer) meshRenderer = gameObject()->GetComponent<engine::MeshRenderer>();
}

void ColorWorld::SetColor(const engine::Color& color) {
    if (engine::MeshRenderer* mesh = meshRenderer.Get()) mesh->material().color = color;
}

}  // namespace hub

/*
 * Start records the current scale and ratio and writes the tiling once; Update compares against
 * those values each frame and touches the material only on a change.
 */
#include "hub_world/world/Tilling.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace hub {

// With textureToMeshZ 2 and a 200 x 100 texture the aspect is 2, so scale x 9 gives 9 * 5 / 9 = 5
// and scale z 7 gives 7 * 5 / 7 = 5. A height of zero or less counts as aspect 1, which avoids a
// division by zero.
engine::Vector2 Tilling::TilingFor(const engine::Vector3& s, int width, int height, float textureToMeshZ) {
    float aspect = height > 0 ? float(width) / float(height) : 1.0f;
    return {s.x * 5 / (5 + textureToMeshZ * aspect), s.z * 5 / (5 + textureToMeshZ)};
}

void Tilling::UpdateTiling() {
    if (auto* renderer = gameObject()->GetComponent<engine::Renderer>())
        renderer->material().mainTextureScale = TilingFor(transform()->GetLossyScale(), textureWidth, textureHeight, textureToMeshZ);
}

void Tilling::Start() {
    prevScale = transform()->GetLossyScale();
    prevTextureToMeshZ = textureToMeshZ;
    UpdateTiling();
}

void Tilling::Update() {
    engine::Vector3 scale = transform()->GetLossyScale();
    engine::Vector3 d = scale - prevScale;
    bool scaled = d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f;
    bool retuned = std::abs(textureToMeshZ - prevTextureToMeshZ) > 1e-6f * std::max(std::abs(textureToMeshZ), std::abs(prevTextureToMeshZ));
    if (scaled || retuned) UpdateTiling();
    prevScale = scale;
    prevTextureToMeshZ = textureToMeshZ;
}

}  // namespace hub

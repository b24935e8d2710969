// Tilling: keeps a textured object's tiling in step with its size, so a stretched path or wall
// shows its texture at one scale: the texture scale of its own material is (s.x × 5 / (5 +
// textureToMeshZ × w / h), s.z × 5 / (5 + textureToMeshZ)) for world scale s and a texture of w × h
// pixels, rewritten whenever the scale or textureToMeshZ changes.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hub {

class Tilling final : public engine::Behaviour {
public:
    int textureWidth = 1;   // pixels of the texture the material shows
    int textureHeight = 1;
    float textureToMeshZ = 2;
    engine::Vector3 prevScale{1, 1, 1};
    float prevTextureToMeshZ = -1;

    static engine::Vector2 TilingFor(const engine::Vector3& worldScale, int width, int height, float textureToMeshZ);
    void UpdateTiling();

    void Start() override;
    void Update() override;
};

}  // namespace hub

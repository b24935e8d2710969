// The pieces the figure prefabs are made of: a coloured primitive under a parent, and the ground
// blob every character and creature carries.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace foundation {
class GroundBlob;
}

namespace scenes::prefabs {

// A primitive child of `parent` at `localPosition`, scaled to `scale` (the shape's own sizes are
// those of MeshRenderer), drawn in `color` through a property block (no material copy). Casts
// no shadow when `color` is see-through.
engine::MeshRenderer* AddShape(engine::Transform* parent, engine::PrimitiveType type, const std::string& name,
                               const engine::Vector3& localPosition, const engine::Vector3& scale,
                               const engine::Color& color);

// The dark round spot under `owner` (its transform stands at the feet), `diameter` metres across.
foundation::GroundBlob* AddGroundBlob(engine::GameObject* owner, float diameter);

}  // namespace scenes::prefabs

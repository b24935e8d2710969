// Icons painted from the primitives of a model: each part's outline seen from the front (its x and
// y), tilted, scaled to fill the picture with a small margin, later parts over earlier ones, each
// lit a little from the top left. Weapon icons are their model; outfit icons the outfit's colours
// on a small figure.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/PaintedSprites.h"

namespace hub {

// One primitive of a model made in code: its shape, place and size in the model's space, colour.
struct ModelPart {
    engine::PrimitiveType shape = engine::PrimitiveType::Cube;
    engine::Vector3 position{0, 0, 0};
    engine::Vector3 scale{1, 1, 1};
    engine::Color color{1, 1, 1, 1};
};

struct IconStyle {
    int size = 64;              // pixels, square
    float tiltDegrees = 0;      // the model turned in the picture, counter-clockwise
    float brightness = 1;       // 1 as painted; below 1 darker (the dark variant of an icon)
    engine::Color background{0, 0, 0, 0};
};

// The picture; transparent where no part lies. No parts: a transparent picture.
engine::PaintedPicture PaintIcon(const std::vector<ModelPart>& parts, const IconStyle& style = {});

// Builds the parts as children of `parent` (MeshRenderers without colliders).
void BuildModel(engine::GameObject* parent, const std::vector<ModelPart>& parts);

}  // namespace hub

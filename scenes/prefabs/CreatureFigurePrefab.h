// The figure prefab of every creature: a body of primitives from its figure description (body,
// head, ears, horns, eyes, legs, tail, size, colours), marked by its place on the rarity scale
// (belly and feet in the rarity's colour; from the third rarity a gem over the head, from the
// fourth an aura) and by its kind (gold, rainbow, candy, blood moon; mutants glow, super mutants
// glow and wear a crown), with the ground blob under it. The Zumbrel market, bases and the
// singing mode's creatures are all built with it.
#pragma once

#include <string_view>

#include "engine/core/Math.h"
#include "foundation/figures/CreatureFigureDescription.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes::prefabs {

enum class CreatureMark { None, Gold, Rainbow, Candy, BloodMoon, Mutant, SuperMutant };

struct CreatureFigureStyle {
    int rarityStep = 0;   // 0 for the commonest rarity, one more per rarity above it
    engine::Color rarityColor = engine::Color::White();
    CreatureMark mark = CreatureMark::None;
};

// Heights of a built figure above its feet, metres.
struct CreatureFigureBuilt {
    engine::GameObject* figure = nullptr;  // the child "Figure"
    float crown = 0;                       // top of the body or head
    float top = 0;                         // top of everything over it (ears, horns, gem, crown)
    float width = 0;                       // widest across, metres
};

// Builds the figure as the child "Figure" of `parent`, feet at its origin, facing +z.
CreatureFigureBuilt BuildCreatureFigure(engine::Transform* parent, const foundation::CreatureFigureDescription& figure,
                                        const CreatureFigureStyle& style);

// A figure for a creature whose entry has none: shapes and colours picked from its id, so each
// such creature still looks like itself, `size` metres tall.
foundation::CreatureFigureDescription FallbackCreatureFigure(std::string_view id, float size);

}  // namespace scenes::prefabs

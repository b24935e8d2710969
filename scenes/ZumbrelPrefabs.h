// Prefabs of the Zumbrel mode's scene: the world creature of a catalogue definition, a base with
// its slots, pads, entrance, lock pad, laser walls, second floor and siren, and the world labels
// they carry. The scene builder places them; tests build the same pieces.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "foundation/figures/CreatureFigureDescription.h"
#include "zumbrel_mode/creatures/Zumbrel.h"

namespace engine {
class TextMesh3D;
class Transform;
}  // namespace engine

namespace foundation {
class TextCatalog;
}

namespace zumbrel {
class Base_Zumbrel;
class Player_Zumbrel;
}  // namespace zumbrel

namespace scenes {

// A world text `localPosition` above `parent`, facing the camera, `lineHeight` metres tall.
engine::TextMesh3D* MakeWorldLabel(engine::World& world, engine::Transform* parent,
                                   const engine::Vector3& localPosition, std::string_view name, float lineHeight = 0.4f);

// The world template of a creature: an object tagged "Zumbrel" with its figure (its catalogue
// figure, or one drawn from its id; marked by rarity and kind), a solid capsule of its size, the
// trigger sphere of its prompt (radius 3), ZumbrelInWorld, and the label over its head (name,
// rarity, income, price) with the prompt hanging above it.
engine::Prefab MakeZumbrelPrefab(const zumbrel::Zumbrel& definition,
                                 const engine::Color& rarityColor = engine::Color::White(),
                                 const std::optional<foundation::CreatureFigureDescription>& figure = std::nullopt);

// The model of a creature's unlock reveal: its figure alone (no body, prompt or labels).
engine::Prefab MakeZumbrelRevealPrefab(const zumbrel::Zumbrel& definition,
                                       const engine::Color& rarityColor = engine::Color::White(),
                                       const std::optional<foundation::CreatureFigureDescription>& figure = std::nullopt);

// The puff where a creature vanishes: a short burst of white particles that removes itself.
engine::Prefab MakePoofPrefab();

// Values of one base; the base's front (entrance) faces its local +z.
struct ZumbrelBaseLayout {
    engine::Vector3 position{0, 0, 0};  // centre of the base's floor, metres
    float yawDegrees = 0;               // turn about the vertical axis
    int groundSlots = 9;                // open from the start
    int upperSlots = 9;                 // on the second floor, locked until it opens
    zumbrel::Player_Zumbrel* owner = nullptr;
    std::string_view name = "Base";
};

// Metres of a base, in its local space (entrance at +z).
struct ZumbrelBaseMeasures {
    static constexpr float halfWidth = 8;     // x
    static constexpr float halfDepth = 7;     // z
    static constexpr float openingHalf = 3;   // half width of the front opening
    static constexpr float wallHeight = 3;
    static constexpr float floorHeight = 4;   // the second floor's walking surface
    static constexpr float slotSpacing = 4;   // between slot columns and rows
    static constexpr float padOffset = 2;     // a slot's pad lies this far towards the entrance
};

// Physics layers of the laser walls: a locked base's walls stop everyone but the real player at
// his own base (his own layer, kRealPlayerLayer, passes them); bots route around them by the
// navigation obstacles and are stopped by them as well.
inline constexpr int kLaserWallLayer = 24;
inline constexpr int kOwnLaserWallLayer = 25;

// A base with its slots (slot i has id i; the ground slots first, in the order the first free
// one is taken: back row centre, left, right, then the middle and front rows), each with its pad
// and pile label; the entrance trigger, the lock pad with its title and countdown, the two laser
// walls with their navigation obstacles (inactive), the second floor with its ramp and obstacle,
// the base's own trigger and the siren. Texts come from `texts` (data/texts/zumbrel_mode.json).
zumbrel::Base_Zumbrel* BuildZumbrelBase(engine::World& world, const ZumbrelBaseLayout& layout,
                                        const foundation::TextCatalog& texts);

}  // namespace scenes

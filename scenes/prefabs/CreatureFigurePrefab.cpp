/*
 * Builds a creature out of primitives from a description and a style. The build works upwards:
 * legs lift the body, the body carries the head, and the face, ears and horns are placed from
 * those measures. Two heights are kept apart: `crown`, the top of the head or body, and `top`,
 * which rises with each ornament, so that super mutant crown and rarity gem stack without
 * overlapping. A painter recolours the creature's own parts by its mark, while belly, feet and gem
 * show the rarity. Creatures without a description can get one derived from their id.
 */
#include "scenes/prefabs/CreatureFigurePrefab.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "scenes/prefabs/FigureShapes.h"

namespace scenes::prefabs {
namespace {

using D = foundation::CreatureFigureDescription;
using engine::Color;
using engine::PrimitiveType;
using engine::Transform;
using engine::Vector3;

constexpr Color kEyeWhite{1, 1, 1, 1};
constexpr Color kPupil{0.05f, 0.05f, 0.08f, 1};
constexpr Color kGold{1, 0.8f, 0.15f, 1};
constexpr Color kCandy{1, 0.6f, 0.82f, 1};
constexpr Color kBloodMoon{0.55f, 0.05f, 0.1f, 1};
constexpr Color kMutantGlow{0.45f, 1, 0.3f, 0.28f};
constexpr Color kSuperMutantGlow{1, 0.35f, 0.9f, 0.3f};

// Each channel stops at 1 when brightened; the alpha is kept.
Color Scaled(const Color& c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

// t = 0 gives `a` and t = 1 gives `b`. The result is opaque whatever the alphas were.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// A saturated colour around the hue circle (0..1).
Color Hue(float h) {
    // Each channel is a clipped triangle wave over six sectors, shifted by two for green and blue.
    // h = 0 gives red; h = 1/3 makes x = 2, where red and blue drop to 0 and green is 1. Adding 6
    // keeps fmod's input positive, as x - 2 can be negative.
    float x = h * 6;
    auto channel = [](float v) { return std::clamp(std::abs(std::fmod(v + 6, 6.0f) - 3) - 1, 0.0f, 1.0f); };
    return {channel(x), channel(x - 2), channel(x + 2), 1};
}

// Body shapes: extent over y, across x and along z, and the primitive.
struct BodyShape {
    PrimitiveType type;
    float height, width, depth;
};

// `h` is the height the body must fill; width and depth follow as multiples of it. A Long body of
// height 1 is 2 deep along z.
BodyShape ShapeOf(D::Body body, float h) {
    switch (body) {
        case D::Body::Round: return {PrimitiveType::Sphere, h, h * 1.05f, h};
        case D::Body::Egg: return {PrimitiveType::Sphere, h, h * 0.78f, h * 0.78f};
        case D::Body::Box: return {PrimitiveType::Cube, h, h * 0.92f, h * 0.8f};
        case D::Body::Long: return {PrimitiveType::Capsule, h, h * 0.95f, h * 2.0f};
        case D::Body::Blob: return {PrimitiveType::Sphere, h, h * 1.45f, h * 1.3f};
    }
    return {PrimitiveType::Sphere, h, h, h};
}

// Holds references, so the description and style must outlive it. It lasts for one build.
struct Painter {
    const D& d;
    const CreatureFigureStyle& style;
    int parts = 0;
    // The creature's own colour of a part, after its kind's mark.
    Color Own(const Color& base) {
        // Counted for every mark, though the rainbow alone reads it: each part takes the next of
        // seven hues. Adding or reordering calls to Own therefore recolours the rainbow creatures.
        ++parts;
        switch (style.mark) {
            case CreatureMark::Gold: return Mix(base, kGold, 0.8f);
            case CreatureMark::Rainbow: return Hue(float(parts % 7) / 7.0f);
            case CreatureMark::Candy: return Mix(base, kCandy, 0.7f);
            case CreatureMark::BloodMoon: return Mix(base, kBloodMoon, 0.75f);
            case CreatureMark::Mutant: return Mix(base, Color{kMutantGlow.r, kMutantGlow.g, kMutantGlow.b, 1}, 0.3f);
            // Super mutants come here too and keep their own colours; their glow and crown tell
            // them apart.
            default: return base;
        }
    }
};

}  // namespace

// Everything is in the parent's space with the ground at y 0 and the face towards +z. `d.eyes`
// must be 0 to 3, as the table of eye offsets covers no more.
CreatureFigureBuilt BuildCreatureFigure(Transform* parent, const D& d, const CreatureFigureStyle& style) {
    engine::World& world = parent->gameObject()->world();
    world.BeginBuild();
    CreatureFigureBuilt built;
    built.figure = world.CreateGameObject("Figure", parent);
    Transform* at = built.figure->transform();
    Painter paint{d, style};
    const Color rarity = style.rarityColor;
    const float s = d.size;

    // Legs first: they lift the body.
    const float legH = d.legs > 0 ? 0.18f * s : 0.0f;
    const float rest = s - legH;
    const bool hasHead = d.head != D::Head::None;
    const float headD = hasHead ? 0.42f * rest : 0.0f;
    // The body gives up 0.85 of the head's diameter, because the head sinks slightly into it. Size
    // 1 with four legs: legs 0.18, head 0.344, body 0.527, and the crown ends at about 1.017, so
    // `size` is roughly the height up to the crown.
    BodyShape body = ShapeOf(d.body, hasHead ? rest - headD * 0.85f : rest);
    const float bodyY = legH + body.height * 0.5f;

    Color bodyColor = paint.Own(d.color);
    if (body.type == PrimitiveType::Capsule) {
        // The capsule is 2 units long on its y axis, hence half the depth as y scale. The turn
        // then lays y along z, and the height goes in as z scale because that axis ends up
        // vertical.
        engine::MeshRenderer* trunk = AddShape(at, body.type, "Body", {0, bodyY, 0},
                                               {body.width, body.depth * 0.5f, body.height}, bodyColor);
        trunk->transform()->SetLocalEulerAngles({90, 0, 0});
    } else {
        AddShape(at, body.type, "Body", {0, bodyY, 0}, {body.width, body.height, body.depth}, bodyColor);
    }
    // The belly takes the rarity's colour, as do the feet: the first thing that says how rare.
    AddShape(at, PrimitiveType::Sphere, "Belly", {0, bodyY - body.height * 0.08f, body.depth * 0.36f},
             {body.width * 0.6f, body.height * 0.55f, body.depth * 0.35f}, rarity);
    if (d.legs > 0) {
        // At least 0.12 wide, so small creatures do not stand on threads.
        const float legW = std::max(0.12f, 0.22f * std::min(body.width, body.depth));
        const int rows = d.legs / 2;
        for (int row = 0; row < rows; ++row) {
            // Two legs make a single row under the middle; four make one row at +0.3 and one at
            // -0.3 of the depth.
            float z = rows == 1 ? 0.0f : (row == 0 ? 0.3f : -0.3f) * body.depth;
            for (float side : {-1.0f, 1.0f}) {
                // The cylinder is also 2 units tall, so a y scale of half legH makes it span from
                // the ground to the body.
                AddShape(at, PrimitiveType::Cylinder, "Leg", {side * 0.28f * body.width, legH * 0.5f, z},
                         {legW, legH * 0.5f, legW}, paint.Own(Scaled(d.color, 0.8f)));
                AddShape(at, PrimitiveType::Cube, "Foot", {side * 0.28f * body.width, 0.04f * s, z + legW * 0.3f},
                         {legW * 1.3f, 0.08f * s, legW * 1.6f}, rarity);
            }
        }
    }
    // Reuses the body's colour instead of asking the painter, so on a rainbow creature the tail
    // matches the body. The -50 degrees lean it backwards.
    if (d.tail)
        AddShape(at, PrimitiveType::Capsule, "Tail", {0, legH + body.height * 0.35f, -body.depth * 0.55f},
                 {0.12f * s, 0.16f * s, 0.12f * s}, bodyColor)
            ->transform()
            ->SetLocalEulerAngles({-50, 0, 0});

    // The head sits on the body (at its front for a long one); the eyes on the head's face, or on
    // the body's when there is no head.
    const float bodyTop = legH + body.height;
    // These start as the values for a headless creature, with the face on the front of the body,
    // and are replaced when there is a head.
    float faceY = bodyY + body.height * 0.15f, faceZ = body.depth * 0.5f, faceW = body.width, crown = bodyTop;
    float headY = 0, headZ = 0;
    if (hasHead) {
        headY = bodyTop + headD * 0.4f;
        headZ = d.body == D::Body::Long ? body.depth * 0.45f : body.depth * 0.08f;
        if (d.head == D::Head::Round)
            AddShape(at, PrimitiveType::Sphere, "Head", {0, headY, headZ}, {headD, headD, headD}, paint.Own(d.color));
        else
            AddShape(at, PrimitiveType::Cube, "Head", {0, headY, headZ}, {headD, headD * 0.9f, headD * 0.9f},
                     paint.Own(d.color));
        faceY = headY + headD * 0.05f;
        faceZ = headZ + headD * 0.45f;
        faceW = headD;
        crown = headY + headD * 0.5f;
    }
    // The cap matters for wide bodies without a head: a legless Blob of size 1 is 1.45 wide, but
    // its eyes are sized from 0.9 and come out at 0.216.
    const float eye = 0.24f * std::min(faceW, 0.9f * s);
    const std::array<std::array<float, 2>, 3> offsets{{{0, 0}, {-0.22f, 0.22f}, {-0.28f, 0.28f}}};
    for (int i = 0; i < d.eyes; ++i) {
        // One eye is centred, two sit at ±0.22 of the face's width, and with three the last goes
        // to the middle, raised by 0.9 of an eye.
        float x = d.eyes == 1 ? 0.0f : d.eyes == 2 ? offsets[1][size_t(i)] : (i == 2 ? 0.0f : offsets[2][size_t(i)]);
        float y = d.eyes == 3 && i == 2 ? eye * 0.9f : 0.0f;
        Vector3 c{x * faceW, faceY + y, faceZ};
        AddShape(at, PrimitiveType::Sphere, "Eye", c, {eye, eye, eye * 0.6f}, kEyeWhite);
        // The eye is flattened to 0.6 deep, so 0.3 forward puts the pupil's centre on its front
        // surface and half of it shows.
        AddShape(at, PrimitiveType::Sphere, "Pupil", c + Vector3{0, 0, eye * 0.3f}, {eye * 0.5f, eye * 0.5f, eye * 0.3f}, kPupil);
    }

    // Ears and horns stand on the crown.
    const float topW = hasHead ? headD : body.width;
    const float topZ = hasHead ? headZ : 0.0f;
    // From here on `top` only grows, while `crown` stays as it is for the aura's size.
    float top = crown;
    for (float side : {-1.0f, 1.0f}) {
        Vector3 earAt{side * topW * 0.36f, crown - topW * 0.05f, topZ};
        // Each case raises `top` to about the ear's tip: a long ear is centred 0.3 above its base
        // and reaches 0.3 further, hence 0.6. The tilt takes its sign from the side, so both ears
        // lean outwards.
        switch (d.ears) {
            case D::Ears::None: break;
            case D::Ears::Pointy:
                AddShape(at, PrimitiveType::Cube, "Ear", earAt + Vector3{0, topW * 0.12f, 0},
                         {topW * 0.16f, topW * 0.32f, topW * 0.08f}, paint.Own(d.color))
                    ->transform()
                    ->SetLocalEulerAngles({0, 0, -side * 20});
                top = std::max(top, earAt.y + topW * 0.3f);
                break;
            case D::Ears::Round:
                AddShape(at, PrimitiveType::Sphere, "Ear", earAt + Vector3{0, topW * 0.08f, 0},
                         {topW * 0.28f, topW * 0.28f, topW * 0.1f}, paint.Own(d.color));
                top = std::max(top, earAt.y + topW * 0.22f);
                break;
            case D::Ears::Long:
                AddShape(at, PrimitiveType::Capsule, "Ear", earAt + Vector3{0, topW * 0.3f, 0},
                         {topW * 0.16f, topW * 0.3f, topW * 0.08f}, paint.Own(d.color))
                    ->transform()
                    ->SetLocalEulerAngles({0, 0, -side * 12});
                top = std::max(top, earAt.y + topW * 0.6f);
                break;
        }
    }
    // Horns use the accent colour directly and so ignore the mark. The tip is 0.1 + 0.14 = 0.24 of
    // topW above the crown, rounded up to 0.25 for `top`.
    auto horn = [&](float x, float tilt) {
        AddShape(at, PrimitiveType::Cylinder, "Horn", {x, crown + topW * 0.1f, topZ + topW * 0.1f},
                 {topW * 0.1f, topW * 0.14f, topW * 0.1f}, d.accent)
            ->transform()
            ->SetLocalEulerAngles({15, 0, tilt});
        top = std::max(top, crown + topW * 0.25f);
    };
    if (d.horns == D::Horns::One) horn(0, 0);
    if (d.horns == D::Horns::Two) {
        horn(-topW * 0.22f, 20);
        horn(topW * 0.22f, -20);
    }

    // Higher on the rarity scale: a gem over the head from the third rarity, an aura from the
    // fourth; mutants glow instead, super mutants also wear a crown.
    const float width = std::max({body.width, body.depth, topW});
    bool mutant = style.mark == CreatureMark::Mutant || style.mark == CreatureMark::SuperMutant;
    if (style.mark == CreatureMark::SuperMutant) {
        // Starts from `top`, so it clears ears and horns; it must come after them and before the
        // gem.
        const float crownY = top + 0.02f * s;
        AddShape(at, PrimitiveType::Cylinder, "Crown Band", {0, crownY + 0.03f * s, topZ}, {topW * 0.55f, 0.03f * s, topW * 0.55f},
                 kGold);
        for (int i = 0; i < 5; ++i) {
            // Five points, 72 degrees apart, on a circle just inside the band's rim.
            float a = float(i) / 5 * 2 * engine::math::PI;
            AddShape(at, PrimitiveType::Cube, "Crown Point",
                     {std::cos(a) * topW * 0.24f, crownY + 0.1f * s, topZ + std::sin(a) * topW * 0.24f},
                     {0.05f * s, 0.1f * s, 0.05f * s}, kGold);
        }
        top = crownY + 0.15f * s;
    }
    // rarityStep counts from 0, so 2 is the third rarity. This does not depend on the mark: a
    // mutant can have a gem as well.
    if (style.rarityStep >= 2) {
        float gem = (style.rarityStep >= 4 ? 0.16f : 0.12f) * s;
        // Turned onto a corner, the cube reaches up to 0.87 of its side from its centre, so 1.1
        // leaves a gap below it.
        float gemY = top + gem * 1.1f;
        AddShape(at, PrimitiveType::Cube, "Rarity Gem", {0, gemY, topZ}, {gem, gem, gem}, rarity)
            ->transform()
            ->SetLocalEulerAngles({45, 0, 45});
        top = gemY + gem * 0.75f;
    }
    if (mutant || style.rarityStep >= 3) {
        Color glow = style.mark == CreatureMark::Mutant        ? kMutantGlow
                     : style.mark == CreatureMark::SuperMutant ? kSuperMutantGlow
                                                               : Color{rarity.r, rarity.g, rarity.b, style.rarityStep >= 4 ? 0.26f : 0.18f};
        // The aura spans from just under the ground to about 1.18 of the crown's height. It
        // ignores `top`, so tall ornaments do not stretch it.
        float aura = width * 1.35f;
        AddShape(at, PrimitiveType::Sphere, mutant ? "Mutant Glow" : "Rarity Aura", {0, crown * 0.55f, 0},
                 {aura, crown * 1.25f, aura}, glow);
    }

    AddGroundBlob(built.figure, width * 1.1f);
    // `crown` leaves out ears, horns and gem, while `top` includes them; both are heights above
    // the ground in the figure's space.
    built.crown = crown;
    built.top = top;
    built.width = width;
    world.EndBuild();
    return built;
}

// Makes up a look from the id alone; only the size comes from the caller, held between 0.4 and 4.
D FallbackCreatureFigure(std::string_view id, float size) {
    // FNV-1a of the id: the same creature always looks the same.
    uint32_t hash = 2166136261u;
    // The cast to uint8_t keeps bytes above 127 from being sign-extended where char is signed,
    // which would change the hash between platforms. The product wraps at 32 bits by design of the
    // hash.
    for (char c : id) hash = (hash ^ uint8_t(c)) * 16777619u;
    D d;
    // Each trait reads the hash from a different shift, so traits vary separately. The divisors
    // match the number of choices for each trait; changing one, or the order of an enum, gives
    // existing ids a new look.
    d.body = D::Body(hash % 5);
    d.head = D::Head((hash >> 3) % 3);
    d.ears = D::Ears((hash >> 5) % 4);
    d.horns = D::Horns((hash >> 7) % 3);
    d.eyes = 1 + int((hash >> 9) % 3);
    // Gives 0, 2 or 4, since legs are built in pairs.
    d.legs = int((hash >> 11) % 3) * 2;
    d.tail = ((hash >> 13) & 1) != 0;
    d.size = std::clamp(size, 0.4f, 4.0f);
    d.color = Hue(float((hash >> 16) % 360) / 360.0f);
    // A quarter of white softens the pure hue: full red becomes (1, 0.25, 0.25).
    d.color = Mix(d.color, Color::White(), 0.25f);
    d.accent = Color::White();
    return d;
}

}  // namespace scenes::prefabs

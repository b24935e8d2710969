/*
 * Paints a model's front view into an RGBA picture and can build the same parts as scene objects.
 * PaintIcon first measures the tilted parts to fit the model into the picture, then works
 * backwards from each pixel to a point in the model and asks Inside which parts cover it. HalfSize
 * serves both passes, so the bounds and the outlines agree. Depth plays no role in painting: the
 * order of the list alone decides what lies on top.
 */
#include "hub_character/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace hub {
namespace {

constexpr float kMargin = 0.08f;  // of the picture on each side
constexpr float kPi = 3.14159265f;

// Whether the point (u, v), in the part's own half sizes (-1 to 1), lies in its front outline.
bool Inside(engine::PrimitiveType shape, float u, float v, float halfX, float halfY) {
    using engine::PrimitiveType;
    switch (shape) {
        case PrimitiveType::Sphere:
            // u and v are fractions of the half sizes, so the unit circle also covers a sphere
            // stretched into an ellipse.
            return u * u + v * v <= 1;
        case PrimitiveType::Capsule: {
            // Rounded ends of the width's radius on a body twice as tall as wide.
            const float ry = halfY > 0 ? halfX / halfY : 1;
            // ry is the height of the rounded end in units of v. Half sizes 0.5 by 1 give ry 0.5:
            // the sides are straight up to |v| = 0.5, and at v = 0.9 cv is 0.4, cv / ry is 0.8 and
            // u reaches 0.6.
            const float cv = std::max(0.0f, std::abs(v) - (1 - ry));
            return u * u + (cv / ry) * (cv / ry) <= 1;
        }
        default:
            return std::abs(u) <= 1 && std::abs(v) <= 1;
    }
}

// A primitive's half size on x and y (capsules and cylinders are two units tall).
engine::Vector2 HalfSize(const ModelPart& p) {
    using engine::PrimitiveType;
    const float tall = (p.shape == PrimitiveType::Capsule || p.shape == PrimitiveType::Cylinder) ? 1.0f : 0.5f;
    // abs keeps a mirrored part visible; a negative half size would be skipped in PaintIcon.
    return {std::abs(p.scale.x) * 0.5f, std::abs(p.scale.y) * tall};
}

}  // namespace

engine::PaintedPicture PaintIcon(const std::vector<ModelPart>& parts, const IconStyle& style) {
    engine::PaintedPicture picture;
    picture.width = picture.height = std::max(1, style.size);
    picture.rgba.assign(size_t(picture.width) * size_t(picture.height) * 4, 0);
    const float angle = style.tiltDegrees * kPi / 180;
    const float c = std::cos(angle), s = std::sin(angle);

    // Bounds of the turned parts' corners, to scale the model into the picture.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    for (const ModelPart& p : parts) {
        const engine::Vector2 h = HalfSize(p);
        for (float sx : {-1.0f, 1.0f})
            for (float sy : {-1.0f, 1.0f}) {
                // Rounded shapes are measured by their box as well, so tilted they come out a
                // little smaller: at 45 degrees a sphere 1 wide counts as about 1.41.
                const float x = p.position.x + sx * h.x, y = p.position.y + sy * h.y;
                const float tx = x * c - y * s, ty = x * s + y * c;
                minX = std::min(minX, tx), maxX = std::max(maxX, tx);
                minY = std::min(minY, ty), maxY = std::max(maxY, ty);
            }
    }
    const int n = picture.width;
    for (int py = 0; py < n; ++py) {
        for (int px = 0; px < n; ++px) {
            engine::Color colour = style.background;
            if (!parts.empty()) {
                // The longer side gets 0.84 of the picture: an extent of 2 makes the whole picture
                // about 2.38 model units wide. The floor keeps the scale above zero for a model
                // without size.
                const float extent = std::max({maxX - minX, maxY - minY, 1e-4f});
                const float scale = extent / (1 - 2 * kMargin);
                const float tx = (minX + maxX) * 0.5f + ((px + 0.5f) / n - 0.5f) * scale;
                // Rows count downwards while y grows upwards, hence the minus; the 0.5 takes the
                // pixel's centre.
                const float ty = (minY + maxY) * 0.5f - ((py + 0.5f) / n - 0.5f) * scale;
                // Back to the model's space.
                const float x = tx * c + ty * s, y = -tx * s + ty * c;
                // No break at the first hit, since a later part has to replace it. Colours are not
                // blended: a translucent part also replaces the alpha beneath it.
                for (const ModelPart& p : parts) {
                    const engine::Vector2 h = HalfSize(p);
                    // Guards the divisions below; a part flat on x or y has no area from the
                    // front.
                    if (h.x <= 0 || h.y <= 0) continue;
                    const float u = (x - p.position.x) / h.x, v = (y - p.position.y) / h.y;
                    if (!Inside(p.shape, u, v, h.x, h.y)) continue;
                    // Goes from 1.2 at u = -1, v = 1 through 1 in the middle to 0.8 at u = 1, v =
                    // -1. u and v follow the model's axes, so the light turns with the tilt.
                    const float light = 1.1f - 0.2f * (u - v) * 0.5f - 0.1f;
                    colour = {p.color.r * light, p.color.g * light, p.color.b * light, p.color.a};
                }
            }
            uint8_t* out = &picture.rgba[(size_t(py) * n + px) * 4];
            const float rgb[3] = {colour.r * style.brightness, colour.g * style.brightness, colour.b * style.brightness};
            // The cast cuts off decimals, so adding 0.5 rounds. Brightness changes the colour and
            // the background, but not the alpha.
            for (int k = 0; k < 3; ++k) out[k] = uint8_t(std::clamp(rgb[k], 0.0f, 1.0f) * 255 + 0.5f);
            out[3] = uint8_t(std::clamp(colour.a, 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
    return picture;
}

// Unlike the icon, this uses z and keeps the sign of the scale.
void BuildModel(engine::GameObject* parent, const std::vector<ModelPart>& parts) {
    engine::World& world = parent->world();
    for (const ModelPart& p : parts) {
        engine::GameObject* go = world.CreateGameObject("Part", parent->transform());
        go->transform()->SetLocalPosition(p.position);
        go->transform()->SetLocalScale(p.scale);
        auto* mesh = go->AddComponent<engine::MeshRenderer>();
        mesh->primitive = p.shape;
        mesh->material().color = p.color;
    }
}

}  // namespace hub

/*
 * Builds a game object holding a text mesh and a DamageNumber, which then animates and destroys
 * itself without the spawner. Settings are copied at spawn, so changing the spawner later leaves
 * numbers already in the air alone.
 */
#include "engine/render/DamageNumberSpawner.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/TextMesh3D.h"

namespace engine {

std::string DamageNumberSpawner::FormatValue(float value) {
    if (!std::isfinite(value)) return "0";
    float rounded = std::round(value * 10.0f) / 10.0f;
    // Keeps huge values away from llround, whose result must fit a long long.
    if (std::fabs(rounded) >= 1e15f) return fmt::format("{:.0f}", rounded);
    // Tested after rounding, so 7.04 gives "7" and 7.46 gives "7.5"; -0.04 becomes the integer 0
    // and loses its minus sign.
    if (rounded == std::round(rounded)) return fmt::format("{}", std::llround(rounded));
    return fmt::format("{:.1f}", rounded);
}

GameObject* DamageNumberSpawner::Spawn(const Vector3& position, float value, const Color& color) {
    return Spawn(position, FormatValue(value), color);
}

GameObject* DamageNumberSpawner::Spawn(const Vector3& position, std::string_view label, const Color& color) {
    Vector3 at = position + offset;
    if (spreadMetres > 0) {
        // The disc's y goes to world z, so the spread is horizontal and the height stays as asked.
        Vector2 jitter = Random::Shared().InsideUnitCircle() * spreadMetres;
        at += Vector3{jitter.x, 0, jitter.y};
    }
    GameObject* go = world().CreateGameObject("DamageNumber");
    go->transform()->SetPosition(at);
    auto* mesh = go->AddComponent<TextMesh3D>();
    mesh->SetText(label);
    mesh->color = color;
    mesh->size = size;
    auto* number = go->AddComponent<DamageNumber>();
    number->lifetimeSeconds = std::max(0.0f, lifetimeSeconds);
    number->riseMetres = riseMetres;
    number->fadeShare = math::Clamp01(fadeShare);
    // Update places the object from this point each time instead of adding to its position, so it
    // must include the jitter.
    number->startPosition = at;
    number->color = color;
    number->text = mesh;
    return go;
}

void DamageNumber::Update() {
    age_ += Time().deltaTime;
    // A lifetime of 0 counts as finished, which avoids the division and ends the number on its
    // first Update.
    float t = lifetimeSeconds > 0 ? math::Clamp01(age_ / lifetimeSeconds) : 1.0f;
    // Quick at first, settling near the top.
    float rise = 1.0f - (1.0f - t) * (1.0f - t);
    transform()->SetPosition(startPosition + math::kUp * (riseMetres * rise));
    if (TextMesh3D* mesh = text.Get()) {
        float fadeStart = 1.0f - fadeShare;
        // With fadeShare 0.5 the text is opaque up to t = 0.5 and at half alpha at t = 0.75. The
        // fadeShare test also prevents a division by zero.
        float alpha = t <= fadeStart || fadeShare <= 0 ? 1.0f : 1.0f - (t - fadeStart) / fadeShare;
        mesh->color = {color.r, color.g, color.b, color.a * math::Clamp01(alpha)};
    }
    if (age_ >= lifetimeSeconds && !gameObject()->isDestroying()) world().Destroy(gameObject());
}

}  // namespace engine

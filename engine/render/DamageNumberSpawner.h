// Floating damage numbers: Spawn puts a short-lived world text at a point (a hit, a coin gain);
// it rises `riseMetres` over `lifetimeSeconds` of game time, fades out over the last
// `fadeShare` of its life, and is destroyed when its life is over.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class TextMesh3D;

class DamageNumberSpawner : public Behaviour {
public:
    float lifetimeSeconds = 1.0f;
    float riseMetres = 1.0f;
    float size = 0.4f;            // metres per line of the text
    float fadeShare = 0.5f;       // 0..1 of the life spent fading out
    float spreadMetres = 0.25f;   // random sideways offset of each number, up to this far
    Vector3 offset{0, 0, 0};      // added to every spawn position

    // A number: whole values without decimals, others with one ("12", "7.5", "-3").
    GameObject* Spawn(const Vector3& position, float value, const Color& color);
    GameObject* Spawn(const Vector3& position, std::string_view text, const Color& color);

    static std::string FormatValue(float value);
};

// One floating number; made by the spawner.
class DamageNumber : public Behaviour {
public:
    float lifetimeSeconds = 1.0f;
    float riseMetres = 1.0f;
    float fadeShare = 0.5f;
    Vector3 startPosition{0, 0, 0};
    Color color = Color::White();
    Ref<TextMesh3D> text;

    float age() const noexcept { return age_; }
    void Update() override;

private:
    float age_ = 0;
};

}  // namespace engine

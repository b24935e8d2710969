// RenderSettings: the world's lighting and fog, set by each scene's builder. Loading a scene
// starts from the defaults again.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Light;

enum class FogMode { Linear, Exponential, ExponentialSquared };

// The values, with their defaults.
struct RenderSettingsValues {
    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;          // per metre (exponential modes)
    float fogStartDistance = 0.0f;     // metres (linear)
    float fogEndDistance = 300.0f;     // metres (linear)
    Color ambientLight{0.21f, 0.23f, 0.26f, 1.0f};
    Color skyColor{0.45f, 0.65f, 0.95f, 1.0f};
    Ref<Light> sun;                    // the directional light the sky follows; none: the first listed
};

class RenderSettings final : public WorldSystem, public RenderSettingsValues {
public:
    explicit RenderSettings(World& world) : WorldSystem(world) {}

    static RenderSettings& Of(World& world);

    // Share 0..1 of a surface's colour left after fog at `distance` metres (1 without fog).
    float FogVisibility(float distance) const;
    void Reset() { static_cast<RenderSettingsValues&>(*this) = RenderSettingsValues{}; }

    void OnSceneUnloading() override { Reset(); }
};

}  // namespace engine

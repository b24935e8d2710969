// Light: a directional light (the sun: only its rotation counts, shining along its +z) or a point
// light (its position and range count).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/LiveList.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;  // metres (point lights)
    LightShadows shadows = LightShadows::None;

    // The direction the light travels in the world (directional lights).
    Vector3 direction() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    LiveListSlot slot_;
};

}  // namespace engine

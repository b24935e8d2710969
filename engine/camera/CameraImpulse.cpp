#include "engine/camera/CameraImpulse.h"

#include <cmath>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {

void CameraImpulse::GenerateImpulse(float force) {
    // A fresh generator per impulse: the n-th shake of a seed always looks the same.
    Random rng(seed * 0x9E3779B97F4A7C15ull + impulses_++);
    for (int axis = 0; axis < 3; ++axis) {
        phase_[axis] = rng.Range(0.0f, 2.0f * math::PI);
        rate_[axis] = rng.Range(0.8f, 1.2f);
    }
    startTime_ = Time().time;
    force_ = force;
}

bool CameraImpulse::IsShaking() const {
    return startTime_ >= 0 && Time().time - startTime_ < double(durationSeconds);
}

Vector3 CameraImpulse::OffsetAt(double now) const {
    double t = now - startTime_;
    if (startTime_ < 0 || t < 0 || durationSeconds <= 0 || t >= double(durationSeconds)) return {0, 0, 0};
    float envelope = 1.0f - float(t) / durationSeconds;
    float strength = amplitude * force_ * envelope * envelope;
    // Depth wobbles less than the picture plane: it reads as zoom, not shake.
    const Vector3 axisWeight{1.0f, 1.0f, 0.3f};
    Vector3 out;
    for (int axis = 0; axis < 3; ++axis)
        out[axis] = strength * axisWeight[axis] *
                    std::sin(2.0f * math::PI * frequency * rate_[axis] * float(t) + phase_[axis]);
    return out;
}

void CameraImpulse::OnEnable() { world().GetSystem<CameraSystem>().Register(this); }
void CameraImpulse::OnDisable() { world().GetSystem<CameraSystem>().Unregister(this); }

}  // namespace engine

// AnimationCurve: a value over time drawn through keys, each with its own in and out slope (cubic
// Hermite pieces between neighbours). Before the first key and after the last the curve holds the
// end value. Tuning data uses it: a creature's size roll maps a random [0, 1] through one.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An ease in and out from (t0, v0) to (t1, v1): flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The curve's value at `time`; 0 with no keys.
    float Evaluate(float time) const;
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const noexcept { return keys_; }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine

// PropertyTween<T>: a tween of any value reached through a getter and a setter (a float, a 2D
// anchored position, a position, a colour). The transform tweens and the UI fades are made of it.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Arithmetic a tweened value needs: start + change * fraction, end - start.
template <class T>
struct TweenValueOps {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float s) { return a * s; }
};

template <>
struct TweenValueOps<Color> {
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Sub(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
    static Color Scale(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
};

template <class T>
concept Tweenable = std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> ||
                    std::is_same_v<T, Color>;

template <Tweenable T>
class PropertyTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTween(Getter getter, Setter setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration = seconds;
    }

protected:
    // The start value is read when the tween starts (after its delay), so tweens queued one after
    // another start from where the previous one left the value.
    void Begin() override {
        start_ = getter_();
        change_ = relative ? end_ : Ops::Sub(end_, start_);
    }
    void Apply(float eased, int loopOffset) override {
        setter_(Ops::Add(start_, Ops::Scale(change_, float(loopOffset) + eased)));
    }

private:
    using Ops = TweenValueOps<T>;
    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T change_{};
};

}  // namespace engine

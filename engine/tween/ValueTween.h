#pragma once
// A PropertyTween of one value of type T read and written through a getter and a setter: the
// kind behind Tweens::To and the transform tweens. TweenValue<T> says how T interpolates (exactly
// onto both ends) and how an Incremental pass shifts it. Internal to the tween library.
#include <concepts>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenCore.h"

namespace engine {

template <class T> struct TweenValue {
    // a + (b - a) * t, unclamped so that overshooting eases overshoot; t == 0 and t == 1 answer
    // a and b themselves (the formula can miss b by a rounding step).
    static T Interpolate(const T& a, const T& b, float t) {
        if (t == 0.0f) {
            return a;
        }
        if (t == 1.0f) {
            return b;
        }
        return a + (b - a) * t;
    }
    static T Shift(const T& value, const T& start, const T& end, int passes) {
        return value + (end - start) * static_cast<float>(passes);
    }
};

template <> struct TweenValue<Quaternion> {
    static Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
        if (t == 0.0f) {
            return a;
        }
        if (t == 1.0f) {
            return b;
        }
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    // Rotations do not accumulate: an Incremental pass of a rotation replays it (tween the Euler
    // angles to turn further each pass).
    static Quaternion Shift(const Quaternion& value, const Quaternion&, const Quaternion&, int) {
        return value;
    }
};

// The value types a tween can drive.
template <class T>
concept Tweenable = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

namespace detail {

template <Tweenable T> class ValueTween final : public PropertyTween {
public:
    ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration = seconds;
        start_ = getter_();
    }

protected:
    void Capture() override { start_ = getter_(); }
    void Write(float eased, int cycle) override {
        const int passes = Increments(cycle);
        if (passes == 0) {
            setter_(TweenValue<T>::Interpolate(start_, end_, eased));
            return;
        }
        const T from = TweenValue<T>::Shift(start_, start_, end_, passes);
        const T to = TweenValue<T>::Shift(end_, start_, end_, passes);
        setter_(TweenValue<T>::Interpolate(from, to, eased));
    }

private:
    std::function<T()> getter_;
    std::function<void(const T&)> setter_;
    T start_{};
    T end_;
};

} // namespace detail
} // namespace engine

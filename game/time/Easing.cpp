/*
 * Maps a time value onto a chosen easing curve. The ranged Evaluate answers the edges itself,
 * scales what lies between to x inside (0, 1) and hands x to Curve, which picks a formula by curve
 * number. Formulas therefore need not hit 0 and 1 themselves, and some leave that range on the
 * way. Nothing is stored between calls, so the same arguments give the same answer.
 */
#include "game/time/Easing.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace Orrin::Game {

namespace {

using engine::Mathf;

constexpr float Pi = 3.1415927f;

// The bounce shape: four parabolas whose thresholds and offsets are 1, 1.5, 2, 2.25, 2.5 and 2.625
// over 2.75, tested from the first.
float BounceOut(float x) {
    // 7.5625 is 2.75 squared, which makes the first parabola reach exactly 1 at x = 1/2.75. The
    // later ones dip to 0.75, 0.9375 and 0.984375. For x = 0.5 the second branch has d = -0.04545
    // and gives about 0.7656.
    const float n = 7.5625f;
    if (x < 0.36363637f) {
        return n * (x * x);
    }
    if (x < 0.72727275f) {
        const float d = x - 0.54545456f;
        return n * (d * d) + 0.75f;
    }
    if (x < 0.90909094f) {
        const float d = x - 0.8181818f;
        return n * (d * d) + 0.9375f;
    }
    const float d = x - 0.95454544f;
    return n * (d * d) + 0.984375f;
}

// A tolerant comparison, because x comes from a division and may miss 1 by a rounding error.
bool NearOne(float x) {
    return Mathf::Approximately(x, 1.0f);
}

// x lies strictly inside (0, 1). The out-power curves and the second halves of the in-out power
// curves go through Pow, the rest multiply: the rounding differs and enemy hops were tuned on it.
std::optional<float> Curve(float x, EasingType type) {
    switch (type) {
    case EasingType::Linear:
        return x;
    case EasingType::EaseInSin:
        return 1.0f - Mathf::Cos(x * Pi * 0.5f);
    case EasingType::EaseOutSin:
        return Mathf::Sin(x * Pi * 0.5f);
    case EasingType::EaseInOutSin:
        return (Mathf::Cos(x * Pi) - 1.0f) * -0.5f;
    case EasingType::EaseInQuad:
        return x * x;
    case EasingType::EaseOutQuad: {
        const float y = 1.0f - x;
        return 1.0f - y * y;
    }
    // In-out curves join two halves at x = 0.5, where both must give 0.5. Here x = 0.25 gives
    // 0.125 and x = 0.75 gives 0.875. The factors 2, 4, 8 and 16 of the power curves keep that
    // join, so factor and exponent must change together.
    case EasingType::EaseInOutQuad:
        if (x < 0.5f) {
            return 2.0f * (x * x);
        }
        return 1.0f - Mathf::Pow(2.0f - 2.0f * x, 2.0f) * 0.5f;
    case EasingType::EaseInCubic:
        return x * x * x;
    case EasingType::EaseOutCubic:
        return 1.0f - Mathf::Pow(1.0f - x, 3.0f);
    case EasingType::EaseInOutCubic:
        if (x < 0.5f) {
            return 4.0f * (x * x * x);
        }
        return 1.0f - Mathf::Pow(2.0f - 2.0f * x, 3.0f) * 0.5f;
    case EasingType::EaseInQuart:
        return x * x * x * x;
    case EasingType::EaseOutQuart:
        return 1.0f - Mathf::Pow(1.0f - x, 4.0f);
    case EasingType::EaseInOutQuart:
        if (x < 0.5f) {
            return 8.0f * (x * x * x * x);
        }
        return 1.0f - Mathf::Pow(2.0f - 2.0f * x, 4.0f) * 0.5f;
    case EasingType::EaseInQuint:
        return x * x * x * x * x;
    case EasingType::EaseOutQuint:
        return 1.0f - Mathf::Pow(1.0f - x, 5.0f);
    case EasingType::EaseInOutQuint:
        if (x < 0.5f) {
            return 16.0f * (x * x * x * x * x);
        }
        return 1.0f - Mathf::Pow(2.0f - 2.0f * x, 5.0f) * 0.5f;
    case EasingType::EaseInExpo:
        if (x == 0.0f) {
            return 0.0f;
        }
        // Close to the start this is about 2^-10, or 0.001, rather than 0, so the curve begins
        // with a tiny step.
        return Mathf::Pow(2.0f, 10.0f * x - 10.0f);
    case EasingType::EaseOutExpo:
        if (NearOne(x)) {
            return 1.0f;
        }
        return 1.0f - Mathf::Pow(2.0f, -10.0f * x);
    case EasingType::EaseInOutExpo:
        if (x == 0.0f) {
            return 0.0f;
        }
        if (NearOne(x)) {
            return 1.0f;
        }
        if (x < 0.5f) {
            return Mathf::Pow(2.0f, 20.0f * x - 10.0f) * 0.5f;
        }
        return (2.0f - Mathf::Pow(2.0f, 10.0f - 20.0f * x)) * 0.5f;
    case EasingType::EaseInCirc:
        // x = 0.6 gives 1 - sqrt(0.64) = 0.2. The root needs x within -1..1.
        return 1.0f - Mathf::Sqrt(1.0f - x * x);
    case EasingType::EaseOutCirc: {
        const float y = x - 1.0f;
        return Mathf::Sqrt(1.0f - y * y);
    }
    case EasingType::EaseInOutCirc:
        if (x < 0.5f) {
            const float y = 2.0f * x;
            return (1.0f - Mathf::Sqrt(1.0f - y * y)) * 0.5f;
        } else {
            const float y = 2.0f - 2.0f * x;
            return (Mathf::Sqrt(1.0f - y * y) + 1.0f) * 0.5f;
        }
    case EasingType::EaseInBack:
        // Dips below 0 before rising: x = 0.5 gives 0.3377 - 0.4254, about -0.088. Callers must
        // accept values outside 0..1.
        return 2.70158f * (x * x * x) - 1.70158f * (x * x);
    case EasingType::EaseOutBack: {
        const float y = x - 1.0f;
        // y is negative here, so the cubic term pulls down while the square pushes up: x = 0.5
        // gives about 1.088, past the target.
        return 1.0f + 2.70158f * Mathf::Pow(y, 3.0f) + 1.70158f * (y * y);
    }
    case EasingType::EaseInOutBack:
        if (x < 0.5f) {
            const float y = 2.0f * x;
            return (y * y) * (7.189819f * x - 2.5949094f) * 0.5f;
        } else {
            const float y = 2.0f * x - 2.0f;
            return ((y * y) * (3.5949094f * y + 2.5949094f) + 2.0f) * 0.5f;
        }
    case EasingType::EaseInBounce:
        // The in form is the out form turned round in both axes: x = 0.5 gives 1 - 0.7656 =
        // 0.2344.
        return 1.0f - BounceOut(1.0f - x);
    case EasingType::EaseOutBounce:
        return BounceOut(x);
    case EasingType::EaseInOutBounce:
        if (x < 0.5f) {
            return (1.0f - BounceOut(1.0f - 2.0f * x)) * 0.5f;
        }
        return (BounceOut(2.0f * x - 1.0f) + 1.0f) * 0.5f;
    case EasingType::EaseInElastic:
        if (x == 0.0f) {
            return 0.0f;
        }
        if (NearOne(x)) {
            return 1.0f;
        }
        // The power is the growing amplitude and the sine swings once per 0.3 of x. At x = 0.5 the
        // result is -0.0156.
        return -Mathf::Pow(2.0f, 10.0f * x - 10.0f) * Mathf::Sin((10.0f * x - 10.75f) * 2.0943952f);
    case EasingType::EaseOutElastic:
        if (x == 0.0f) {
            return 0.0f;
        }
        if (NearOne(x)) {
            return 1.0f;
        }
        return Mathf::Pow(2.0f, -10.0f * x) * Mathf::Sin((10.0f * x - 0.75f) * 2.0943952f) + 1.0f;
    case EasingType::EaseInOutElastic:
        if (x == 0.0f) {
            return 0.0f;
        }
        if (NearOne(x)) {
            return 1.0f;
        }
        if (x < 0.5f) {
            return -0.5f * Mathf::Pow(2.0f, 20.0f * x - 10.0f) *
                   Mathf::Sin((20.0f * x - 11.125f) * 1.3962635f);
        }
        return 0.5f * Mathf::Pow(2.0f, 10.0f - 20.0f * x) * Mathf::Sin((20.0f * x - 11.125f) * 1.3962635f) +
               1.0f;
    // The three ZeroOne curves are steps. This one jumps as soon as t passes start, the next only
    // at end, the last halfway.
    case EasingType::EaseInZeroOne:
        return 1.0f;
    case EasingType::EaseOutZeroOne:
        return x < 1.0f ? 0.0f : 1.0f;
    case EasingType::EaseInOutZeroOne:
        return x < 0.5f ? 0.0f : 1.0f;
    case EasingType::Count:
        break;
    }
    // Reached by Count and by any number without a case, such as one cast from stored data.
    engine::Log::Error(
        fmt::format("Easing.Evaluate: argument out of range (parameter 'type', actual value {})",
                    static_cast<int>(type)));
    return std::nullopt;
}

} // namespace

std::optional<float> Easing::Evaluate(float t, EasingType type) {
    return Evaluate(t, 0.0f, 1.0f, type);
}

// An unknown type is noticed only strictly inside the range; at the edges it still answers 0 or 1
// and logs nothing.
std::optional<float> Easing::Evaluate(float t, float start, float end, EasingType type) {
    // The edges answer before the curve is chosen, so overshooting curves still land on 0 and 1.
    if (t <= start) {
        return 0.0f;
    }
    if (t >= end) {
        return 1.0f;
    }
    // Ordered numbers get here only with start < t < end, so the divisor is above 0. For example t
    // = 15 in 10..20 gives 0.5. An empty or reversed range becomes a step at start.
    const float x = (t - start) / (end - start);
    return Curve(x, type);
}

} // namespace Orrin::Game

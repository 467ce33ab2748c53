/*
 * Maps tween progress t to an eased fraction, selected by an Ease value. EaseValue answers both
 * ends exactly and passes only 0 < t < 1 on to Curve, which holds the formulas. Back and elastic
 * curves leave the 0 to 1 range on the way, so callers must not assume a clamped result.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr float HalfPi = Mathf::PI / 2.0f;
constexpr float BackOvershoot = 1.70158f;
constexpr float BackOvershootInOut = BackOvershoot * 1.525f;
// Scales 10 * t inside the sine, so one full wave spans 0.3 of the progress. The in-out variant
// uses 20 * t with its own factor, giving a wave of 0.225.
constexpr float ElasticPeriod = 2.0f * Mathf::PI / 3.0f;
constexpr float ElasticPeriodInOut = 2.0f * Mathf::PI / 4.5f;

// Four parabolas that meet at height 1. This relies on strength being span squared: at t = 1 /
// 2.75 the first arc gives 7.5625 / 7.5625 = 1, and the second gives 0.25 + 0.75 = 1 at its far
// edge. Changing one constant alone opens jumps between the arcs.
float OutBounce(float t) {
    const float strength = 7.5625f;
    const float span = 2.75f;
    if (t < 1.0f / span) {
        return strength * t * t;
    }
    if (t < 2.0f / span) {
        t -= 1.5f / span;
        return strength * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return strength * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return strength * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    // The in-out cases switch formula at t = 0.5, where both halves must give 0.5 or the motion
    // jumps.
    case Ease::InOutQuad:
        if (t < 0.5f) {
            return 2.0f * t * t;
        }
        return -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1.0f;
        return u * u * u + 1.0f;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) {
            return 4.0f * t * t * t;
        }
        float u = 2.0f * t - 2.0f;
        return 0.5f * u * u * u + 1.0f;
    }
    case Ease::InSine:
        return 1.0f - Mathf::Cos(t * HalfPi);
    case Ease::OutSine:
        return Mathf::Sin(t * HalfPi);
    case Ease::InOutSine:
        return -(Mathf::Cos(Mathf::PI * t) - 1.0f) / 2.0f;
    // Dips below 0 before rising: t = 0.5 gives about 0.338 - 0.425 = -0.088. OutBack mirrors this
    // and reaches about 1.088 there.
    case Ease::InBack:
        return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        float u = t - 1.0f;
        return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        const float s = BackOvershootInOut;
        if (t < 0.5f) {
            float u = 2.0f * t;
            return u * u * ((s + 1.0f) * u - s) / 2.0f;
        }
        float u = 2.0f * t - 2.0f;
        return (u * u * ((s + 1.0f) * u + s) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
        // The out curve run backwards and flipped: t = 0.5 gives 1 - 0.765625 = 0.234375.
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) {
            return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
        }
        return (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::InElastic:
        // The 10.75 shift puts the sine at -1 when t = 1, so the curve arrives at 1; the 0.75 in
        // OutElastic makes it start at 0 in the same way.
        return -Mathf::Pow(2.0f, 10.0f * t - 10.0f) * Mathf::Sin((10.0f * t - 10.75f) * ElasticPeriod);
    case Ease::OutElastic:
        return Mathf::Pow(2.0f, -10.0f * t) * Mathf::Sin((10.0f * t - 0.75f) * ElasticPeriod) + 1.0f;
    case Ease::InOutElastic: {
        float wave = Mathf::Sin((20.0f * t - 11.125f) * ElasticPeriodInOut);
        if (t < 0.5f) {
            return -(Mathf::Pow(2.0f, 20.0f * t - 10.0f) * wave) / 2.0f;
        }
        return Mathf::Pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
    }
    case Ease::InExpo:
        return Mathf::Pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - Mathf::Pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t < 0.5f) {
            return Mathf::Pow(2.0f, 20.0f * t - 10.0f) / 2.0f;
        }
        return (2.0f - Mathf::Pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    }
    // Reached only by a value without a case, which then behaves as linear.
    return t;
}

} // namespace

std::string_view EaseName(Ease ease) {
    // Indexed by the enum's numeric value, so the order must match the declaration of Ease. A list
    // that is too short still compiles and leaves empty names at the end.
    static constexpr std::array<std::string_view, AllEases.size()> names = {
        "Linear",       "InQuad",   "OutQuad",   "InOutQuad",   "InCubic",   "OutCubic",
        "InOutCubic",   "InSine",   "OutSine",   "InOutSine",   "InBack",    "OutBack",
        "InOutBack",    "InBounce", "OutBounce", "InOutBounce", "InElastic", "OutElastic",
        "InOutElastic", "InExpo",   "OutExpo",   "InOutExpo",
    };
    auto index = static_cast<std::size_t>(ease);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}

float EaseValue(Ease ease, float t) {
    // The exponential and elastic curves only approach their ends (2^-10 is not 0), and a tween
    // must land exactly on its end value, so the edges are answered outright.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Curve(ease, t);
}

} // namespace engine

#include "engine/math/Mathf.h"

#include <cmath>
#include <limits>

namespace engine {

// The transcendental functions go through double and round once to float: the double library
// results are correctly rounded far more often than float ones, so two platforms agree on the
// float result even where their float implementations would differ.
float Mathf::Sin(float radians) {
    return static_cast<float>(std::sin(static_cast<double>(radians)));
}
float Mathf::Cos(float radians) {
    return static_cast<float>(std::cos(static_cast<double>(radians)));
}
float Mathf::Tan(float radians) {
    return static_cast<float>(std::tan(static_cast<double>(radians)));
}
float Mathf::Asin(float value) {
    return static_cast<float>(std::asin(static_cast<double>(value)));
}
float Mathf::Acos(float value) {
    return static_cast<float>(std::acos(static_cast<double>(value)));
}
float Mathf::Atan(float value) {
    return static_cast<float>(std::atan(static_cast<double>(value)));
}
float Mathf::Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
float Mathf::Sqrt(float value) {
    return static_cast<float>(std::sqrt(static_cast<double>(value)));
}
float Mathf::Pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}
float Mathf::Exp(float power) {
    return static_cast<float>(std::exp(static_cast<double>(power)));
}
float Mathf::Log(float value) {
    return static_cast<float>(std::log(static_cast<double>(value)));
}
float Mathf::Log10(float value) {
    return static_cast<float>(std::log10(static_cast<double>(value)));
}

float Mathf::Abs(float value) {
    return std::fabs(value);
}
int Mathf::Abs(int value) {
    return value < 0 ? -value : value;
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Mathf::Repeat(float t, float length) {
    // The clamp absorbs the rounding that can leave t - floor(t / length) * length a hair outside.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    float wrapped = Repeat(t, length * 2.0f);
    return length - Abs(wrapped - length);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    float s = Clamp01(t);
    s = 3.0f * s * s - 2.0f * s * s * s;
    return to * s + from * (1.0f - s);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // A critically damped spring, integrated with a polynomial approximation of exp(-omega * dt)
    // that stays stable for large steps.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float goal = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    float limitedTarget = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = limitedTarget + (change + temp) * decay;
    // The approximation can step past the goal; land on it instead and stop.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

float Mathf::Round(float value) {
    // Written out rather than std::nearbyint so the result never depends on the FPU rounding mode.
    float lower = std::floor(value);
    float fraction = value - lower;
    if (fraction > 0.5f) {
        return lower + 1.0f;
    }
    if (fraction < 0.5f) {
        return lower;
    }
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

float Mathf::Floor(float value) {
    return std::floor(value);
}
float Mathf::Ceil(float value) {
    return std::ceil(value);
}
int Mathf::RoundToInt(float value) {
    return SaturatingInt(Round(value));
}
bool Mathf::IsNaN(float value) {
    return std::isnan(value);
}

} // namespace engine

#pragma once
// Float maths for the whole engine: constants, the transcendental functions and the small helpers
// (clamps, interpolation, angle wrapping, rounding). Use these instead of <cmath> in game code:
// every transcendental is computed in double and rounded once to float, so results do not depend
// on a platform's float library. Everything else is plain float arithmetic in the written order.
#include <cmath>
#include <limits>

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    // Rounded from double, so each is the float nearest its true value (180 / PI in float is not).
    static constexpr float Deg2Rad = static_cast<float>(3.14159265358979323846 / 180.0);
    static constexpr float Rad2Deg = static_cast<float>(180.0 / 3.14159265358979323846);
    // The smallest positive float (a denormal), as used by Approximately.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    // Angles in radians. Computed in double, rounded to float.
    static float Sin(float radians);
    static float Cos(float radians);
    static float Tan(float radians);
    static float Asin(float value);
    static float Acos(float value);
    static float Atan(float value);
    static float Atan2(float y, float x);
    static float Sqrt(float value);
    static float Pow(float base, float exponent);
    static float Exp(float power);
    static float Log(float value);
    static float Log10(float value);

    static float Abs(float value);
    static int Abs(int value);
    // Defined here, so that the pixel loops of the art generator and the rasteriser inline them.
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // Lerp clamps t to 0..1; LerpUnclamped does not. Both compute a + (b - a) * t.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // t wrapped into [0, length]; PingPong goes 0 -> length -> 0 as t grows.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Moves current toward target by at most maxDelta (a negative maxDelta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    // Hermite ease between from and to: s = 3t^2 - 2t^3 with t clamped to 0..1.
    static float SmoothStep(float from, float to, float t);
    // Critically damped approach toward target. currentVelocity is carried between calls by the
    // caller; deltaTime is explicit (no hidden clock). maxSpeed limits the distance covered.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);

    // Angles in degrees: the shortest signed difference (-180, 180], and interpolation along it.
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // True when |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
    static bool Approximately(float a, float b);
    // 1 for zero and positive values (and +0 / -0 alike), -1 for negative ones.
    static float Sign(float value);

    // Round and RoundToInt round halves to the even neighbour (2.5 -> 2, 3.5 -> 4). The three
    // ...ToInt conversions saturate: a value beyond int's range gives INT_MIN or INT_MAX, NaN gives
    // 0; a caller with a narrower range checks the float before converting.
    static float Round(float value);
    static float Floor(float value);
    static float Ceil(float value);
    static int RoundToInt(float value);
    static int FloorToInt(float value) { return SaturatingInt(std::floor(value)); }
    static int CeilToInt(float value) { return SaturatingInt(std::ceil(value)); }
    static bool IsNaN(float value);

private:
    // An integral float to int without undefined behaviour: out of range saturates, NaN is 0.
    static int SaturatingInt(float integral) {
        // 2^31 is exact in float; every float below it (and at or above -2^31) converts exactly.
        constexpr float kLimit = 2147483648.0f;
        if (std::isnan(integral)) {
            return 0;
        }
        if (integral >= kLimit) {
            return std::numeric_limits<int>::max();
        }
        if (integral < -kLimit) {
            return std::numeric_limits<int>::min();
        }
        return static_cast<int>(integral);
    }
};

} // namespace engine

#include "framework/util/ThresholdPicker.h"

#include <cmath>
#include <limits>

namespace KestrelFramework::Fw {

namespace {

// Two's-complement wrapping add: unsigned arithmetic wraps by definition, and the conversion back
// to a signed type is modular since C++20.
std::int32_t WrappingAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

std::int32_t ThresholdPicker::FloorToInt32(float x) {
    // 2^31 is exactly representable in float; every float below it and at or above -2^31 converts.
    constexpr float kTwoPow31 = 2147483648.0f;
    if (std::isinf(x) && x > 0.0f) {
        return std::numeric_limits<std::int32_t>::min();
    }
    float floored = std::floor(x);
    if (floored >= kTwoPow31) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (floored < -kTwoPow31) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(floored);
}

int ThresholdPicker::Pick(const std::vector<std::int32_t>& weights, float value) {
    std::int32_t total = 0;
    for (std::int32_t weight : weights) {
        total = WrappingAdd(total, weight);
    }
    float product = static_cast<float>(total) * value;
    if (std::isnan(product)) {
        return -1;
    }
    std::int32_t target = FloorToInt32(product);
    std::int32_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running = WrappingAdd(running, weights[i]);
        if (running > target) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace KestrelFramework::Fw

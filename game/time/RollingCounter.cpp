#include "game/time/RollingCounter.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace Orrin::Game {

namespace {
constexpr std::int64_t StepwiseGap = 29; // gaps up to this many units tick one unit per frame

// Truncates toward zero; what no int can hold (infinities, NaN) becomes the smallest int, the
// value the hardware's own conversion gives, instead of undefined behaviour.
std::int32_t TruncateToInt(float value) {
    if (value >= -2147483648.0f && value < 2147483648.0f) {
        return static_cast<std::int32_t>(value);
    }
    return std::numeric_limits<std::int32_t>::min();
}
} // namespace

void RollingCounter::SetTarget(std::int32_t value) {
    target_ = std::max(value, 0);
    progress_ = 0.0f;
    start_ = value_;
}

void RollingCounter::Tick(float deltaTime) {
    if (value_ == target_) {
        return;
    }
    // In 64 bits: the gap between two ints may not fit in one.
    const std::int64_t gap = static_cast<std::int64_t>(target_) - start_;
    if (std::llabs(gap) <= StepwiseGap) {
        value_ += gap >= 0 ? 1 : -1;
    } else {
        progress_ += deltaTime;
        if (progress_ >= 1.0f) {
            value_ = target_;
        } else {
            value_ = TruncateToInt(static_cast<float>(start_) + progress_ * static_cast<float>(gap));
        }
    }
    valueChanged_.Invoke(value_);
}

void RollingCounter::Complete() {
    progress_ = 1.0f;
    value_ = target_;
    valueChanged_.Invoke(target_);
}

} // namespace Orrin::Game

#include "framework/samples/RouletteState.h"

#include <cmath>

#include "engine/core/Assert.h"

namespace KestrelFramework::Fw {

namespace {
constexpr int kSteps = 10000;
constexpr float kStepValue = 0.0001f;
// Whole periods taken off one at a time; a longer step (a stalled frame) is reduced at once.
constexpr float kMaxLoopPeriods = 1024.0f;
} // namespace

RouletteState::RouletteState(float period, bool pingPong) : period_(period), pingPong_(pingPong) {
    ENGINE_ASSERT(period > 0.0f && std::isfinite(period), "a roulette period must be a positive number");
}

void RouletteState::Spin(bool reset) {
    if (reset) {
        elapsed_ = 0.0f;
        reversed_ = false;
    }
    running_ = true;
}

void RouletteState::Stop() {
    running_ = false;
}

void RouletteState::Tick(float deltaTime) {
    if (!running_ || !std::isfinite(deltaTime) || deltaTime < 0.0f) {
        return;
    }
    elapsed_ += deltaTime;
    if (elapsed_ >= period_ * kMaxLoopPeriods) {
        // Subtracting one period at a time would make no progress once the period falls below
        // the sum's precision; the parity of the whole periods still says which way the needle runs.
        const double periods = std::floor(static_cast<double>(elapsed_) / period_);
        if (std::fmod(periods, 2.0) != 0.0) {
            reversed_ = !reversed_;
        }
        elapsed_ = static_cast<float>(std::fmod(static_cast<double>(elapsed_), static_cast<double>(period_)));
    }
    while (elapsed_ >= period_) {
        elapsed_ -= period_;
        reversed_ = !reversed_;
    }
}

float RouletteState::NeedleValue() const {
    // Just below a period the scaled quotient can round up to the full count; the needle stays on
    // its last step then.
    int q = static_cast<int>(std::floor(elapsed_ / period_ * static_cast<float>(kSteps)));
    if (q > kSteps - 1) {
        q = kSteps - 1;
    } else if (q < 0) {
        q = 0;
    }
    if (pingPong_ && reversed_) {
        q = kSteps - 1 - q;
    }
    return static_cast<float>(q) * kStepValue;
}

} // namespace KestrelFramework::Fw

#pragma once
// A displayed integer that rolls toward its target instead of jumping (a coin total). Gaps under 30
// tick one unit per Tick; larger ones are spread evenly over one second of the deltas passed to Tick.
// Every shown value goes out through ValueChanged, to subscribers in subscription order. A plain
// object owned by its view, which calls Tick once a frame with the scaled frame delta.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Callback.h"
#include "engine/reactive/Subscription.h"

namespace Orrin::Game {

class RollingCounter {
public:
    // The new target is floored at 0; the roll starts from the value shown now. Reports nothing.
    void SetTarget(std::int32_t value);
    void Tick(float deltaTime);
    // Jumps to the target and reports it, also when it was already shown.
    void Complete();

    std::int32_t Value() const { return value_; }

    [[nodiscard]] engine::Subscription SubscribeValueChanged(std::function<void(std::int32_t)> handler) {
        return valueChanged_.Add(std::move(handler));
    }

private:
    std::int32_t value_ = 0;
    std::int32_t start_ = 0;
    std::int32_t target_ = 0;
    float progress_ = 1.0f;
    engine::Callback<std::int32_t> valueChanged_;
};

} // namespace Orrin::Game

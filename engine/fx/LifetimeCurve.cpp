/*
 * Samples a number over time from keys sorted at construction, blending between the two keys
 * around the asked time.
 */
#include "engine/fx/LifetimeCurve.h"

#include <algorithm>

namespace engine {

LifetimeCurve::LifetimeCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float LifetimeCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 1.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& next = keys_[i];
        // Two inner keys at one time make a step: with values 1 and then 0 at 0.5, the curve reads
        // 0 from 0.5 on.
        if (time < next.time) {
            const Key& previous = keys_[i - 1];
            float t = (time - previous.time) / (next.time - previous.time);
            return previous.value + (next.value - previous.value) * t;
        }
    }
    return keys_.back().value;
}

} // namespace engine

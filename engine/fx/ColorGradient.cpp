/*
 * Sorts colour keys once at construction, then samples them by walking to the first key later than
 * the asked time and blending from the key before it.
 */
#include "engine/fx/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float time) const {
    if (keys_.empty()) {
        return Color::White();
    }
    if (time <= keys_.front().time) {
        return keys_.front().color;
    }
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        const Key& next = keys_[i];
        if (time < next.time) {
            const Key& previous = keys_[i - 1];
            // The divisor is above zero, since previous.time <= time < next.time here. With keys
            // at 0.2 and 0.6, time 0.3 gives t = 0.1 / 0.4 = 0.25.
            float t = (time - previous.time) / (next.time - previous.time);
            return {previous.color.r + (next.color.r - previous.color.r) * t,
                    previous.color.g + (next.color.g - previous.color.g) * t,
                    previous.color.b + (next.color.b - previous.color.b) * t,
                    previous.color.a + (next.color.a - previous.color.a) * t};
        }
    }
    return keys_.back().color;
}

} // namespace engine

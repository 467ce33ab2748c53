/*
 * Sorts the keys once at construction, so that Evaluate can find the segment around a time by
 * binary search and blend its two ends; smooth segments also ask Tangent for the slope at each
 * end.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Key> keys, CurveInterpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Tangent(std::size_t index) const {
    // Flat ends keep a smooth curve from overshooting its first and last values.
    if (index == 0 || index + 1 >= keys_.size()) {
        return 0.0f;
    }
    const Key& before = keys_[index - 1];
    const Key& after = keys_[index + 1];
    const float span = after.time - before.time;
    // Neighbours at the same time leave no span to divide by, so the key is flat.
    if (span <= 0.0f) {
        return 0.0f;
    }
    return (after.value - before.value) / span;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    if (time <= keys_.front().time) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    // The first key strictly after `time`; keys of equal time make a step, the later one winning.
    auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    // The end checks above leave time strictly between the first and last keys, so both next - 1
    // and next exist and span is above 0.
    const std::size_t next = static_cast<std::size_t>(after - keys_.begin());
    const Key& a = keys_[next - 1];
    const Key& b = keys_[next];
    const float span = b.time - a.time;
    const float t = (time - a.time) / span;
    if (interpolation_ == CurveInterpolation::Linear) {
        return a.value + (b.value - a.value) * t;
    }
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    // Tangents are per second while t runs from 0 to 1, hence the factor span. Keys (0, 0) and (2,
    // 10) at 0.5 give t = 0.25 and 1.5625, where linear gives 2.5.
    return h00 * a.value + h10 * span * Tangent(next - 1) + h01 * b.value + h11 * span * Tangent(next);
}

} // namespace engine

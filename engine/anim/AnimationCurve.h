#pragma once
// A float value keyed over time: (time, value) keys, blended linearly or smoothly. Smooth curves
// are cubic Hermite segments with automatic tangents: an inner key takes the slope through its two
// neighbours, the first and last keys are flat, so a two-key smooth curve eases in and out. Before
// the first key and after the last the end values hold. A plain value, owned by its clip.
#include <vector>

namespace engine {

enum class CurveInterpolation { Linear, Smooth };

class AnimationCurve {
public:
    struct Key {
        float time;
        float value;
    };

    AnimationCurve() = default;
    // Keys are sorted by time; keys of equal time keep their order (a step at that time).
    explicit AnimationCurve(std::vector<Key> keys,
                            CurveInterpolation interpolation = CurveInterpolation::Linear);
    static AnimationCurve Linear(std::vector<Key> keys) { return AnimationCurve(std::move(keys)); }
    static AnimationCurve Smooth(std::vector<Key> keys) {
        return AnimationCurve(std::move(keys), CurveInterpolation::Smooth);
    }

    const std::vector<Key>& Keys() const { return keys_; }
    CurveInterpolation Interpolation() const { return interpolation_; }
    bool Empty() const { return keys_.empty(); }
    // 0 for an empty curve.
    float Evaluate(float time) const;

private:
    float Tangent(std::size_t index) const;

    std::vector<Key> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Linear;
};

} // namespace engine

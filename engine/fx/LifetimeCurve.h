#pragma once
// A multiplier over a particle's normalised age (0 at birth, 1 at death): keys blended linearly,
// the end keys held outside their range. With no keys it is 1. A plain value owned by its settings.
#include <vector>

namespace engine {

class LifetimeCurve {
public:
    struct Key {
        float time;
        float value;
    };

    LifetimeCurve() = default;
    // Keys are sorted by time; keys of equal time keep their order.
    explicit LifetimeCurve(std::vector<Key> keys);

    const std::vector<Key>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

} // namespace engine

#pragma once
// Colour keys over a particle's normalised age (0 at birth, 1 at death), blended linearly; before
// the first key the first colour holds, after the last the last. With no keys it is white, so it
// leaves the start colour as it is. A plain value owned by its settings.
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class ColorGradient {
public:
    struct Key {
        float time;
        Color color;
    };

    ColorGradient() = default;
    // Keys are sorted by time; keys of equal time keep their order.
    explicit ColorGradient(std::vector<Key> keys);

    const std::vector<Key>& Keys() const { return keys_; }
    bool Empty() const { return keys_.empty(); }
    Color Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

} // namespace engine

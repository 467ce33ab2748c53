#pragma once
// Makes a UI rectangle fill its parent exactly, e.g. a card moved into a new slot. Static.
#include "engine/scene/RectTransform.h"

namespace Orrin::Game {

class RectLayoutUtil {
public:
    // Anchors (0, 0) to (1, 1), pivot (0.5, 0.5), both offsets zero.
    static void StretchToParent(engine::RectTransform& rect);
};

} // namespace Orrin::Game

#pragma once
// Sets only the local depth of a transform, e.g. to put a hit effect in front of its target. Static.
#include "engine/scene/Transform.h"

namespace Orrin::Game {

class TransformUtil {
public:
    // Keeps local x and y.
    static void SetLocalZ(engine::Transform& transform, float z);
};

} // namespace Orrin::Game

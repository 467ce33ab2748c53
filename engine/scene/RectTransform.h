#pragma once
// The Transform of a UI object: a rectangle laid out against its parent's rectangle.
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
protected:
    friend class SceneObject;
    RectTransform() = default;
};

} // namespace engine

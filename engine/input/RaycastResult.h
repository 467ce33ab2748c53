#pragma once
// What the pointer hit: the topmost raycast-target graphic under it and that graphic's object,
// with the canvas-pixel point tested. Empty when nothing was hit. Holds weak handles, so a
// result kept across frames reads absent once its object is destroyed.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine::input {

struct RaycastResult {
    Ref<ui::Graphic> graphic;
    Ref<SceneObject> object;
    Vector2 canvasPosition;

    bool IsValid() const { return static_cast<bool>(object); }
};

} // namespace engine::input

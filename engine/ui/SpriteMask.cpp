/*
 * Turns a sprite's bounds, placed by a shape object's transform, into a screen rectangle and
 * pushes it as a clip on the renderer. PushClips finds the masks on one object and calls
 * ScreenClip for each active one; its count lets the caller balance the pushes.
 */
#include "engine/ui/SpriteMask.h"

#include <array>

#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

SceneObject* SpriteMask::ShapeObject() const {
    return hasShape_ ? shape_.Get() : nullptr;
}

void SpriteMask::SetShapeObject(SceneObject* object) {
    shape_ = object ? Ref<SceneObject>(*object) : Ref<SceneObject>();
    hasShape_ = object != nullptr;
}

Rect SpriteMask::ScreenClip(const Canvas& canvas) const {
    // hasShape_ tells "none named" (use the own object) from "named but destroyed", where the
    // handle gives null and the clip is empty.
    const SceneObject* shape = hasShape_ ? shape_.Get() : &GetSceneObject();
    if (!sprite_ || !shape) {
        return {};
    }
    const Vector2 size = sprite_->WorldSize();
    const Vector2 pivot = sprite_->Pivot();
    // The pivot is a fraction of the size: a 2 by 1 sprite with pivot (0.5, 0.5) spans -1..1 and
    // -0.5..0.5.
    const float left = -pivot.x * size.x;
    const float bottom = -pivot.y * size.y;
    const std::array<Vector3, 4> local{Vector3(left, bottom, 0.0f), Vector3(left + size.x, bottom, 0.0f),
                                       Vector3(left + size.x, bottom + size.y, 0.0f),
                                       Vector3(left, bottom + size.y, 0.0f)};
    const Matrix4x4& toWorld = shape->GetTransform().LocalToWorldMatrix();
    Vector2 low = canvas.WorldToScreen(toWorld.MultiplyPoint3x4(local[0]));
    Vector2 high = low;
    // All four corners are needed because rotation can make any of them the extreme: a unit square
    // turned 45 degrees has bounds about 1.41 wide.
    for (const Vector3& corner : local) {
        const Vector2 pixel = canvas.WorldToScreen(toWorld.MultiplyPoint3x4(corner));
        low = {Mathf::Min(low.x, pixel.x), Mathf::Min(low.y, pixel.y)};
        high = {Mathf::Max(high.x, pixel.x), Mathf::Max(high.y, pixel.y)};
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

std::size_t SpriteMask::PushClips(Renderer& renderer, const SceneObject& object, const Canvas& canvas) {
    std::size_t pushed = 0;
    // Straight over the components: this runs for every object a canvas draws, every frame.
    for (const auto& component : object.Components()) {
        const auto* mask = SceneObject::Match<const SpriteMask>(*component);
        if (mask && mask->IsActiveAndEnabled()) {
            renderer.PushClipRect(mask->ScreenClip(canvas));
            ++pushed;
        }
    }
    return pushed;
}

} // namespace engine::ui

/*
 * Keeps a UI element over a target in the 3D scene: each update carries the target's position from
 * world to screen through one camera, then from screen into the parent's rectangle through the
 * other. SetTrackParams supplies the target and both cameras; while one of them is missing, the
 * element stays where it was last put.
 */
#include "framework/ui/Tracking3DPosition.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace KestrelFramework::Fw {

void Tracking3DPosition::SetTrackParams(engine::Transform* target, engine::Camera* targetCamera,
                                        engine::Camera* uiCamera) {
    _target = engine::Ref<engine::Transform>(target);
    _targetCamera = engine::Ref<engine::Camera>(targetCamera);
    _uiCamera = engine::Ref<engine::Camera>(uiCamera);
}

engine::Vector2 Tracking3DPosition::ClampToParent(const engine::Rect& parent, engine::Vector2 point,
                                                  engine::Vector2 size) {
    // The point is taken as the element's centre, so the limits lie half its size inside the
    // parent. For a parent from -100 to 100 and a width of 40 they are -80 and 80, and 130 becomes
    // 80.
    const engine::Vector2 low(parent.x + size.x / 2.0f, parent.y + size.y / 2.0f);
    const engine::Vector2 high(parent.x + parent.width - size.x / 2.0f,
                               parent.y + parent.height - size.y / 2.0f);
    // Lower bound first: an element larger than its parent sits on the parent's low edges.
    auto clamp = [](float value, float lower, float upper) {
        if (value < lower) {
            return lower;
        }
        return value > upper ? upper : value;
    };
    return {clamp(point.x, low.x, high.x), clamp(point.y, low.y, high.y)};
}

void Tracking3DPosition::OnUpdate() {
    engine::Transform* target = _target.Get();
    engine::Camera* targetCamera = _targetCamera.Get();
    engine::Camera* uiCamera = _uiCamera.Get();
    if (!target || !targetCamera || !uiCamera) {
        return;
    }
    engine::RectTransform* own = GetSceneObject().GetRectTransform();
    engine::Transform* parentTransform = GetTransform().Parent();
    engine::RectTransform* parent =
        parentTransform ? parentTransform->GetSceneObject().GetRectTransform() : nullptr;
    if (!own || !parent) {
        // An update that keeps failing here would otherwise log every frame.
        if (!warnedNoParent_) {
            warnedNoParent_ = true;
            engine::Log::Warning("Tracking3DPosition: the element and its parent must be UI rectangles",
                                 this);
        }
        return;
    }

    // The offset is added in world units before projecting, so under a perspective camera its size
    // on screen shrinks with distance.
    const engine::Vector3 screen = targetCamera->WorldToScreenPoint(target->Position() + _offset);
    engine::Vector2 local;
    // A ray parallel to the parent's plane leaves the point at the parent's origin.
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y},
                                                                         uiCamera, local);
    if (_clampScreenEdge) {
        // A negative depth means the target is behind the camera, where projection mirrors it.
        // Flipping both signs brings it back to its true side: a result of -30 becomes 30.
        if (screen.z < 0.0f) {
            local = {-local.x, -local.y};
        }
        const engine::Rect area = parent->Rect();
        // The point is tested, not the element's outline, and the far edges are excluded: with the
        // same sizes, 95 stays while 100 is clamped to 80.
        const bool inside = area.x <= local.x && local.x < area.x + area.width && area.y <= local.y &&
                            local.y < area.y + area.height;
        if (!inside) {
            const engine::Rect ownRect = own->Rect();
            local = ClampToParent(area, local, {ownRect.width, ownRect.height});
        }
    }
    // The point is already in the parent's space, hence the local position; zero depth keeps the
    // element on the parent's plane.
    own->SetLocalPosition({local.x, local.y, 0.0f});
}

} // namespace KestrelFramework::Fw

#pragma once
// Keeps a UI element over an object of the 3D world: each frame the target's world position plus
// `_offset` is projected through the world camera and placed, through the UI camera, in the local
// space of the element's parent rectangle. With `_clampScreenEdge` a target behind the camera
// shows mirrored, and a point that leaves the parent rectangle pulls the element fully inside it.
// Does nothing while the target, either camera or the parent rectangle is missing. The scene owns
// the target and the cameras (weak handles here).
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace KestrelFramework::Fw {

class Tracking3DPosition : public engine::Component {
public:
    void SetTrackParams(engine::Transform* target, engine::Camera* targetCamera, engine::Camera* uiCamera);
    engine::Transform* Target() const { return _target.Get(); }
    engine::Camera* TargetCamera() const { return _targetCamera.Get(); }
    engine::Camera* UiCamera() const { return _uiCamera.Get(); }

    // Added to the target's world position before projection, in world axes.
    engine::Vector3 Offset() const { return _offset; }
    void SetOffset(engine::Vector3 offset) { _offset = offset; }
    bool ClampScreenEdge() const { return _clampScreenEdge; }
    void SetClampScreenEdge(bool clamp) { _clampScreenEdge = clamp; }

    // Pulls `point` into `parent` shrunk by half of `size` on each side, one axis at a time.
    static engine::Vector2 ClampToParent(const engine::Rect& parent, engine::Vector2 point,
                                         engine::Vector2 size);

protected:
    void OnUpdate() override;

private:
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Camera> _targetCamera;
    engine::Ref<engine::Camera> _uiCamera;
    engine::Vector3 _offset;
    bool _clampScreenEdge = false;
    bool warnedNoParent_ = false;
};

} // namespace KestrelFramework::Fw

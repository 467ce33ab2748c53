/*
 * Finds the cameras to draw with, builds their matrices and converts points between world,
 * viewport and screen. A world point goes through the view matrix, the projection and the divide
 * to reach the viewport, then through PixelRect to the screen; the way back inverts each step.
 * Matrices and rectangles are computed on each call, so they follow changes to the transform,
 * settings and screen size. The overlay layer is kept in step with the enabled state and the
 * sorting order through UpdateOverlay.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/CameraOverlay.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// Active, enabled cameras in load order, then hierarchy (pre-)order.
std::vector<Camera*> CamerasInHierarchyOrder() {
    std::vector<Camera*> cameras;
    // Without an engine there are no scenes to walk, so lookups made then find no camera instead
    // of failing.
    if (!Engine::Exists()) {
        return cameras;
    }
    for (Scene* scene : Engine::Current().LoadedScenes()) {
        for (SceneObject* root : scene->Roots()) {
            for (Camera* camera : root->GetComponentsInChildren<Camera>()) {
                if (camera->IsActiveAndEnabled()) {
                    cameras.push_back(camera);
                }
            }
        }
    }
    return cameras;
}

// Clip space to normalised device coordinates. w must not be zero, which under a perspective
// projection means the point must not be level with the camera.
Vector3 Divide(Vector4 clip) {
    return {clip.x / clip.w, clip.y / clip.w, clip.z / clip.w};
}
} // namespace

// Depth plays no part here, and overlay cameras count too, unlike in AllActive.
Camera* Camera::FirstActive() {
    const std::vector<Camera*> cameras = CamerasInHierarchyOrder();
    return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::Main() {
    for (Camera* camera : CamerasInHierarchyOrder()) {
        if (camera->GetSceneObject().CompareTag(kMainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

// Defined here, where CameraOverlay is a complete type; the unique_ptr to it could not be
// destroyed from the header's forward declaration.
Camera::Camera() = default;
Camera::~Camera() = default;

std::vector<Camera*> Camera::AllActive() {
    std::vector<Camera*> cameras = CamerasInHierarchyOrder();
    std::erase_if(cameras, [](const Camera* camera) { return camera->overlayOrder_.has_value(); });
    // The stable sort keeps hierarchy order among equal depths: depths 1, 0, 1 draw as second,
    // first, third.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

void Camera::SetOverlaySortingOrder(std::optional<int> order) {
    if (order == overlayOrder_) {
        return;
    }
    overlayOrder_ = order;
    // UpdateOverlay keeps an overlay that already exists, so going from order 5 to 7 needs the old
    // one dropped first for a new one to be built and attached.
    overlay_.reset();
    UpdateOverlay();
}

void Camera::OnEnable() {
    UpdateOverlay();
}

void Camera::OnDisable() {
    overlay_.reset();
}

// The layer exists only while the camera is drawn as an overlay, so a disabled or ordinary camera
// costs the render pass nothing.
void Camera::UpdateOverlay() {
    if (!overlayOrder_ || !IsActiveAndEnabled()) {
        overlay_.reset();
        return;
    }
    // An existing overlay is reused, and Attach runs on both paths.
    if (!overlay_) {
        overlay_ = std::make_unique<CameraOverlay>(*this);
    }
    overlay_->Attach();
}

// A viewport of (0.5, 0, 0.5, 1) on a 1920 by 1080 screen gives (960, 0, 960, 1080), the right
// half.
Rect Camera::PixelRect() const {
    const float width = Screen::Width();
    const float height = Screen::Height();
    return {viewport_.x * width, viewport_.y * height, viewport_.width * width, viewport_.height * height};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A rectangle without height counts as square, which avoids dividing by zero.
    return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    // An override is returned untouched, so aspect, size, field of view and clip planes have no
    // effect while it is set.
    if (projectionOverride_) {
        return *projectionOverride_;
    }
    const float aspect = Aspect();
    if (orthographic_) {
        // Size 5 at an aspect of 2 spans -10 to 10 across and -5 to 5 up.
        const float halfWidth = orthographicSize_ * aspect;
        return Matrix4x4::Orthographic(-halfWidth, halfWidth, -orthographicSize_, orthographicSize_, near_,
                                       far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect, near_, far_);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * GetTransform().WorldToLocalMatrix();
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    // The z flip is its own inverse, so undoing WorldToCameraMatrix takes the same two steps in
    // the opposite order.
    return GetTransform().LocalToWorldMatrix() * Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::WorldToClipMatrix() const {
    return ProjectionMatrix() * WorldToCameraMatrix();
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector3 ndc = Divide(ProjectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f));
    // Device coordinates -1..1 become 0..1, so 0.5 maps to 0.75. z is the distance in front of the
    // camera, not the projected depth, which lets ViewportToWorldPoint take the result straight
    // back.
    return {(ndc.x + 1.0f) / 2.0f, (ndc.y + 1.0f) / 2.0f, -view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Unproject the near and far points of the ray under the viewport point, then take the point
    // at the asked distance: exact for orthographic, perspective and overridden projections.
    const Matrix4x4 inverse = ProjectionMatrix().Inverse();
    const float ndcX = viewport.x * 2.0f - 1.0f;
    const float ndcY = viewport.y * 2.0f - 1.0f;
    const Vector3 nearPoint = Divide(inverse * Vector4(ndcX, ndcY, -1.0f, 1.0f));
    const Vector3 farPoint = Divide(inverse * Vector4(ndcX, ndcY, 1.0f, 1.0f));
    const float span = farPoint.z - nearPoint.z;
    // View z is negative in front of the camera, hence the minus. With planes at 0.3 and 1000 and
    // a distance of 10, t = (-10 + 0.3) / -999.7, about 0.0097. The unclamped lerp also serves
    // distances outside the planes.
    const float t = span != 0.0f ? (-viewport.z - nearPoint.z) / span : 0.0f;
    const Vector3 view = Vector3::LerpUnclamped(nearPoint, farPoint, t);
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect pixels = PixelRect();
    // The inverse of ViewportToScreenPoint. PixelRect must have a width and height above zero for
    // the result to be finite; z passes through as a distance.
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

} // namespace engine

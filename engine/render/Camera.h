#pragma once
// A view of the world drawn by the RenderSystem: orthographic (OrthographicSize is half the view's
// height in world units; the battlefield is 10 units tall, so 5) or perspective (vertical field of
// view, near and far planes), or an explicit projection override. Cameras draw in Depth() order
// (ties: load and hierarchy order) into their PixelRect, a normalised ViewportRect of the Screen.
//
// Space: the camera looks along its object's forward (+z in world), x right and y up. View space
// follows the projection convention of Matrix4x4 (OpenGL: the camera looks down view -z, clip
// -1..1), so WorldToCameraMatrix flips z: Scale(1, 1, -1) * the object's world-to-local matrix.
// Screen points are canvas pixels from the bottom-left, y-up; their z is the distance in front of
// the camera along its forward. Owned by its object like any component.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Nothing };

class CameraOverlay;

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The first active, enabled camera in load and hierarchy order; null when there is none.
    static Camera* FirstActive();
    // The first active, enabled camera whose object is tagged "MainCamera"; null otherwise.
    static Camera* Main();
    // Every active, enabled camera of the camera pass in drawing order (Depth, then load and
    // hierarchy order); overlay cameras are not among them.
    static std::vector<Camera*> AllActive();

    bool Orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float FieldOfView() const { return fieldOfView_; } // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return near_; }
    void SetNearClipPlane(float near) { near_ = near; }
    float FarClipPlane() const { return far_; }
    void SetFarClipPlane(float far) { far_ = far; }

    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    // A camera that must cover the UI (a splash screen) draws above the canvases instead of before
    // them: it leaves the camera pass and draws its clear and the world renderables it sees as a
    // render layer at this sorting order, with the RenderSystem current when it is enabled (or
    // when the order is set). Empty, the default: an ordinary camera.
    std::optional<int> OverlaySortingOrder() const { return overlayOrder_; }
    void SetOverlaySortingOrder(std::optional<int> order);

    // 0..1 of the screen, from the bottom-left; PixelRect is it in screen pixels.
    Rect ViewportRect() const { return viewport_; }
    void SetViewportRect(const Rect& rect) { viewport_ = rect; }
    Rect PixelRect() const;
    float PixelWidth() const { return PixelRect().width; }
    float PixelHeight() const { return PixelRect().height; }
    float Aspect() const;

    // The projection from the settings above, unless overridden until ResetProjectionMatrix.
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& projection) { projectionOverride_ = projection; }
    void ResetProjectionMatrix() { projectionOverride_.reset(); }
    bool HasProjectionOverride() const { return projectionOverride_.has_value(); }
    Matrix4x4 WorldToCameraMatrix() const;
    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 WorldToClipMatrix() const; // projection * world-to-camera

    // Screen: pixels from the bottom-left with z the distance in front of the camera. Viewport:
    // the same normalised to the PixelRect (0..1). A point behind a perspective camera maps
    // through the projection as is (mirrored); check z.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateOverlay();

    bool orthographic_ = true;
    float orthographicSize_ = 5.0f;
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.09f, 0.11f, 0.16f, 1.0f};
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    Rect viewport_{0.0f, 0.0f, 1.0f, 1.0f};
    std::optional<Matrix4x4> projectionOverride_;
    std::optional<int> overlayOrder_;
    std::unique_ptr<CameraOverlay> overlay_; // while an overlay camera is enabled
};

} // namespace engine

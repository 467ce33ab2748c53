#pragma once
// The render layer of an overlay camera (Camera::SetOverlaySortingOrder): drawn among the
// canvases at the camera's overlay order, it fills the camera's pixel rect with its background
// (unless it clears nothing) and draws the world renderables the camera sees, ordered as the
// camera pass orders them. Owned by its Camera, which keeps it registered while it is enabled.
#include "engine/reactive/Subscription.h"
#include "engine/render/IRenderLayer.h"

namespace engine {

class Camera;
class RenderSystem;

class CameraOverlay final : public IRenderLayer {
public:
    explicit CameraOverlay(Camera& camera);
    ~CameraOverlay() override;
    CameraOverlay(const CameraOverlay&) = delete;
    CameraOverlay& operator=(const CameraOverlay&) = delete;

    int SortingOrder() const override;
    void Render(Renderer& renderer) override;

    // Registers with RenderSystem::Current() when it is not registered there yet.
    void Attach();
    bool IsAttached() const { return attachedTo_ != nullptr; }

private:
    Camera& camera_;
    RenderSystem* attachedTo_ = nullptr;
    Subscription registration_;
};

} // namespace engine

/*
 * Adapts a camera to a render layer: Attach registers it once with the current render system,
 * which then calls Render at the layer's turn.
 */
#include "engine/render/CameraOverlay.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

CameraOverlay::CameraOverlay(Camera& camera) : camera_(camera) {}

CameraOverlay::~CameraOverlay() = default;

int CameraOverlay::SortingOrder() const {
    // A camera without an overlay order sorts as 0.
    return camera_.OverlaySortingOrder().value_or(0);
}

void CameraOverlay::Attach() {
    RenderSystem* system = RenderSystem::Current();
    if (!system || system == attachedTo_) {
        return;
    }
    registration_ = system->AddLayer(*this);
    attachedTo_ = system;
}

void CameraOverlay::Render(Renderer& renderer) {
    if (camera_.IsActiveAndEnabled()) {
        RenderSystem::DrawCameraView(camera_, renderer);
    }
}

} // namespace engine

#include "engine/render/CameraOverlay.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

CameraOverlay::CameraOverlay(Camera& camera) : camera_(camera) {}

CameraOverlay::~CameraOverlay() = default;

int CameraOverlay::SortingOrder() const {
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

// The same order as the camera pass: sorting order, then farther first, then walk order.
void CameraOverlay::Render(Renderer& renderer) {
    if (!camera_.IsActiveAndEnabled() || !Engine::Exists()) {
        return;
    }
    const Rect pixels = camera_.PixelRect();
    if (camera_.ClearFlags() == CameraClearFlags::SolidColor) {
        renderer.FillRect(pixels, camera_.BackgroundColor());
    }
    const WorldView view{camera_.WorldToClipMatrix(), camera_.WorldToCameraMatrix(), pixels};
    struct Sorted {
        Renderable* renderable;
        int order;
        float depth;
        std::size_t walkIndex;
    };
    std::vector<Sorted> drawn;
    for (Scene* scene : Engine::Current().LoadedScenes()) {
        for (SceneObject* root : scene->Roots()) {
            for (Renderable* renderable : root->GetComponentsInChildren<Renderable>()) {
                if (renderable->IsActiveAndEnabled() &&
                    (camera_.CullingMask() >> renderable->GetSceneObject().Layer() & 1u) != 0u) {
                    drawn.push_back({renderable, renderable->SortingOrder(),
                                     view.Depth(renderable->SortPoint()), drawn.size()});
                }
            }
        }
    }
    std::sort(drawn.begin(), drawn.end(), [](const Sorted& a, const Sorted& b) {
        if (a.order != b.order) {
            return a.order < b.order;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.walkIndex < b.walkIndex;
    });
    renderer.PushClipRect(pixels);
    for (const Sorted& item : drawn) {
        try {
            item.renderable->Draw(renderer, view);
        } catch (...) {
            Log::Exception(std::current_exception(), "Draw", item.renderable);
        }
    }
    while (renderer.ClipDepth() > 0) {
        renderer.PopClipRect();
    }
}

} // namespace engine

/*
 * Drives one frame from the active cameras to the registered layers and reports the time it took.
 * The constructor hooks RenderFrame into the engine's render phase; RenderFrame gathers the world
 * renderables once, lets DrawView filter and sort them for each camera, then runs a sorted copy of
 * the layer list. DrawCameraView uses the same DrawView for a single camera, gathering afresh. A
 * file-level pointer names the current system, and each system remembers the one before it, so
 * they are to be destroyed newest first.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/platform/FrameTimings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
RenderSystem* current = nullptr;
TestResetEntry resetCurrent{"engine::RenderSystem", [] { current = nullptr; }};

// One candidate shared by all cameras; walkIndex is its place in the scene walk and settles ties
// in the sort.
struct Entry {
    Renderable* renderable;
    int layer;
    std::size_t walkIndex;
};

std::vector<Entry> CollectRenderables() {
    std::vector<Entry> entries;
    for (Scene* scene : Engine::Current().LoadedScenes()) {
        for (SceneObject* root : scene->Roots()) {
            for (Renderable* renderable : root->GetComponentsInChildren<Renderable>()) {
                if (renderable->IsActiveAndEnabled() && !renderable->DrawsWithCanvas()) {
                    // The size is read before the push, so walkIndex runs 0, 1, 2 over the entries
                    // kept.
                    entries.push_back({renderable, renderable->GetSceneObject().Layer(), entries.size()});
                }
            }
        }
    }
    return entries;
}

// The camera's clear, then the renderables it sees: sorting order, then farther first, then walk order.
void DrawView(Camera& camera, Renderer& renderer, const std::vector<Entry>& renderables) {
    const Rect pixels = camera.PixelRect();
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) {
        renderer.FillRect(pixels, camera.BackgroundColor());
    }
    const WorldView view{camera.WorldToClipMatrix(), camera.WorldToCameraMatrix(), pixels};
    struct Sorted {
        Renderable* renderable;
        int order;
        float depth;
        std::size_t walkIndex;
    };
    std::vector<Sorted> drawn;
    for (const Entry& entry : renderables) {
        // The shift binds before the mask: with a culling mask of 5, layer 2 gives 5 >> 2 = 1 and
        // is drawn, while layer 1 gives 2, whose low bit is 0, and is not.
        if ((camera.CullingMask() >> entry.layer & 1u) != 0u) {
            drawn.push_back({entry.renderable, entry.renderable->SortingOrder(),
                             view.Depth(entry.renderable->SortPoint()), entry.walkIndex});
        }
    }
    // std::sort is not stable, so the unique walkIndex makes the order total and keeps equal items
    // from swapping between frames.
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
    // Pops down to zero, so clips left behind by a Draw that threw go as well as the one pushed
    // above.
    while (renderer.ClipDepth() > 0) {
        renderer.PopClipRect();
    }
}
} // namespace

RenderSystem::RenderSystem(Engine& engine, Renderer* renderer) : renderer_(renderer), previous_(current) {
    current = this;
    system_ = engine.AddSystem(FramePhase::Render, [this] { RenderFrame(); });
    SetRenderer(renderer);
}

RenderSystem::~RenderSystem() {
    *alive_ = false;
    system_.Dispose();
    if (current == this) {
        current = previous_;
    }
}

RenderSystem* RenderSystem::Current() {
    return current;
}

void RenderSystem::SetRenderer(Renderer* renderer) {
    renderer_ = renderer;
    if (renderer_) {
        Screen::SetSize(renderer_->CanvasSize());
    }
}

// Removal goes by id, not address, so a layer added twice loses only the entry whose subscription
// ended. The weak pointer lets a subscription outlive the system: once alive_ is gone, `this` is
// not touched.
Subscription RenderSystem::AddLayer(IRenderLayer& layer) {
    const std::uint64_t id = nextLayerId_++;
    layers_.push_back({id, &layer});
    std::weak_ptr<bool> alive = alive_;
    return Subscription([this, alive, id] {
        if (alive.expired()) {
            return;
        }
        std::erase_if(layers_, [id](const Layer& entry) { return entry.id == id; });
    });
}

void RenderSystem::DrawCameraView(Camera& camera, Renderer& renderer) {
    if (Engine::Exists()) {
        DrawView(camera, renderer, CollectRenderables());
    }
}

void RenderSystem::RenderFrame() {
    if (!renderer_ || renderer_->IsNull()) {
        FrameTimings::ReportGpuFrameTime(0.0);
        return;
    }
    // Draw time stands in for GPU time: with SDL's renderers it is where the pixels are made.
    const auto started = std::chrono::steady_clock::now();
    Renderer& renderer = *renderer_;
    Screen::SetSize(renderer.CanvasSize());
    renderer.BeginFrame();
    renderer.Clear(clearColor_);

    const std::vector<Entry> renderables = CollectRenderables();
    for (Camera* camera : Camera::AllActive()) {
        DrawView(*camera, renderer, renderables);
    }

    // A snapshot: layers added or removed while drawing take effect next frame (removed ones are
    // skipped at their turn).
    std::vector<Layer> snapshot = layers_;
    // Stable, so equal orders keep the registration order of layers_.
    std::stable_sort(snapshot.begin(), snapshot.end(), [](const Layer& a, const Layer& b) {
        return a.layer->SortingOrder() < b.layer->SortingOrder();
    });
    for (const Layer& entry : snapshot) {
        // A layer removed by an earlier one this frame may already be destroyed, so its id is
        // looked up before the pointer is used.
        const bool stillThere = std::any_of(layers_.begin(), layers_.end(),
                                            [&entry](const Layer& layer) { return layer.id == entry.id; });
        if (!stillThere) {
            continue;
        }
        try {
            entry.layer->Render(renderer);
        } catch (...) {
            Log::Exception(std::current_exception(), "render layer");
        }
        if (renderer.ClipDepth() > 0) {
            Log::Error("RenderSystem: a render layer left clip rects pushed");
            while (renderer.ClipDepth() > 0) {
                renderer.PopClipRect();
            }
        }
    }
    renderer.Present();
    ++framesDrawn_;
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - started;
    FrameTimings::ReportGpuFrameTime(spent.count());
}

} // namespace engine

#include "engine/ui/CanvasRegistry.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/reactive/Subscription.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/LayoutChanges.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutSystem.h"

namespace engine::ui {

namespace {
struct Entry {
    Ref<Canvas> canvas;
    Subscription layer; // with the RenderSystem below
    // The canvas's object, compared only: an entry goes at OnDisable, before its object does.
    const SceneObject* object = nullptr;
    bool layoutDirty = true;
};

struct State {
    std::vector<Entry> canvases; // in serial order
    RenderSystem* renderSystem = nullptr;
    bool layersStale = true;
    Subscription layoutSystem;
    std::weak_ptr<void> attachedMarker; // expires with the Engine that runs our system
};

State& Current() {
    static State state;
    return state;
}

TestResetEntry resetEntry{"engine::ui::CanvasRegistry", [] { CanvasRegistry::Reset(); }};

// Re-registers every canvas as a layer, in serial order: the render system breaks sorting ties
// by registration order, and a canvas enabled late must still draw after older ones.
void SyncLayers() {
    State& state = Current();
    RenderSystem* system = RenderSystem::Current();
    std::erase_if(state.canvases, [](const Entry& entry) { return !entry.canvas; });
    if (!state.layersStale && system == state.renderSystem) {
        return;
    }
    for (Entry& entry : state.canvases) {
        entry.layer.Dispose();
    }
    state.renderSystem = system;
    state.layersStale = false;
    if (!system) {
        return;
    }
    for (Entry& entry : state.canvases) {
        entry.layer = system->AddLayer(*entry.canvas.Get());
    }
}
} // namespace

void CanvasRegistry::EnsureAttached() {
    State& state = Current();
    if (state.attachedMarker.expired() && Engine::Exists()) {
        // The marker lives inside the system's function, so it expires with the Engine that owns it.
        auto marker = std::make_shared<int>(0);
        state.attachedMarker = marker;
        state.layoutSystem = Engine::Current().AddSystem(FramePhase::Layout, [marker] {
            SyncLayers();
            LayoutSystem::Run();
        });
        state.layersStale = true;
    }
    SyncLayers();
}

void CanvasRegistry::Add(Canvas& canvas) {
    State& state = Current();
    std::erase_if(state.canvases, [](const Entry& entry) { return !entry.canvas; });
    auto at = std::lower_bound(
        state.canvases.begin(), state.canvases.end(), canvas.Serial(),
        [](const Entry& entry, std::uint64_t serial) { return entry.canvas.Get()->Serial() < serial; });
    if (at != state.canvases.end() && at->canvas.Get() == &canvas) {
        return;
    }
    state.canvases.insert(at, Entry{Ref<Canvas>(canvas), Subscription(), &canvas.GetSceneObject(), true});
    state.layersStale = true;
    LayoutChanges::SetHandler(&LayoutSystem::OnSceneChange);
    MarkAllLayoutDirty();
    EnsureAttached();
}

void CanvasRegistry::Remove(Canvas& canvas) {
    // Disposing the layer keeps the others' registration order, so no re-sync is needed.
    std::erase_if(Current().canvases,
                  [&](const Entry& entry) { return !entry.canvas || entry.canvas.Get() == &canvas; });
    MarkAllLayoutDirty();
}

void CanvasRegistry::MarkLayoutDirtyAbove(const SceneObject& object) {
    std::vector<Entry>& canvases = Current().canvases;
    if (canvases.empty()) {
        return;
    }
    // Pointer comparisons against the few enabled canvases: cheaper than looking for a Canvas
    // among each ancestor's components, on a path taken by every change under a canvas.
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        for (Entry& entry : canvases) {
            if (entry.object == at) {
                entry.layoutDirty = true;
            }
        }
    }
}

void CanvasRegistry::MarkAllLayoutDirty() {
    for (Entry& entry : Current().canvases) {
        entry.layoutDirty = true;
    }
}

std::vector<Canvas*> CanvasRegistry::TakeLayoutDirty() {
    std::vector<Canvas*> result;
    for (Entry& entry : Current().canvases) {
        if (entry.layoutDirty) {
            entry.layoutDirty = false;
            if (Canvas* canvas = entry.canvas.Get()) {
                result.push_back(canvas);
            }
        }
    }
    return result;
}

bool CanvasRegistry::HasCanvasOn(const SceneObject& object) {
    return std::any_of(Current().canvases.begin(), Current().canvases.end(),
                       [&](const Entry& entry) { return entry.object == &object; });
}

Canvas* CanvasRegistry::RootCanvasAbove(const SceneObject& object) {
    const std::vector<Entry>& canvases = Current().canvases;
    Canvas* topmost = nullptr;
    for (const SceneObject* at = &object; at && !canvases.empty(); at = at->Parent()) {
        for (const Entry& entry : canvases) {
            if (entry.object == at && entry.canvas) {
                topmost = entry.canvas.Get();
            }
        }
    }
    return topmost && topmost->IsRootCanvas() ? topmost : nullptr;
}

std::vector<Canvas*> CanvasRegistry::DrawOrder() {
    std::vector<Canvas*> result;
    for (const Entry& entry : Current().canvases) {
        Canvas* canvas = entry.canvas.Get();
        if (canvas && canvas->IsActiveAndEnabled() && canvas->DrawsSeparately()) {
            result.push_back(canvas);
        }
    }
    // Stable over the serial order, so equal sorting orders keep creation order.
    std::stable_sort(result.begin(), result.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return result;
}

std::vector<Canvas*> CanvasRegistry::RootCanvases() {
    std::vector<Canvas*> result = DrawOrder();
    std::erase_if(result, [](const Canvas* canvas) { return !canvas->IsRootCanvas(); });
    return result;
}

Renderer* CanvasRegistry::RenderTarget() {
    RenderSystem* system = RenderSystem::Current();
    return system ? system->GetRenderer() : nullptr;
}

Vector2 CanvasRegistry::PixelCanvasSize() {
    return Screen::Size();
}

void CanvasRegistry::Reset() {
    State& state = Current();
    state.layoutSystem.Dispose();
    for (Entry& entry : state.canvases) {
        entry.layer.Dispose();
    }
    state = State{};
}

} // namespace engine::ui

#include "engine/ui/LayoutSystem.h"

#include "engine/core/TestReset.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

namespace {
struct State {
    std::uint64_t passes = 0;
    Vector2 screenSize;  // as of the last Layout step; zero: none yet
    bool inPass = false; // a pass writes only inside the canvas it lays out
    bool passWrote = false;
};

State& Current() {
    static State state;
    return state;
}

TestResetEntry resetEntry{"engine::ui::LayoutSystem", [] { Current() = State{}; }};

template <class T> bool Has(const SceneObject& object) {
    return object.GetComponent<T>() != nullptr;
}

// Where a layout group on the parent places the rect (disabled groups too: enabling one marks).
bool IsLayoutChild(const SceneObject& object) {
    return object.Parent() && Has<LayoutGroup>(*object.Parent());
}
} // namespace

void LayoutSystem::Run() {
    State& state = Current();
    if (Screen::Size() != state.screenSize) {
        state.screenSize = Screen::Size();
        CanvasRegistry::MarkAllLayoutDirty();
    }
    // A nested canvas is laid out with its root, which every mark on it reached too (marks go to
    // all the canvases above a change); root canvases are separate trees, so their order is free.
    for (Canvas* canvas : CanvasRegistry::TakeLayoutDirty()) {
        RectTransform* rect = canvas->GetSceneObject().GetRectTransform();
        if (!rect || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) {
            continue;
        }
        state.inPass = true;
        state.passWrote = false;
        struct EndPass {
            State& state;
            ~EndPass() { state.inPass = false; }
        } endPass{state};
        LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        ++state.passes;
        state.inPass = false;
        // What this pass wrote may change what the next one computes (a layout need not settle
        // in one pass): one more pass next frame tells, as the pass every frame used to.
        if (state.passWrote) {
            CanvasRegistry::MarkLayoutDirtyAbove(canvas->GetSceneObject());
        }
    }
}

void LayoutSystem::MarkForRebuild(SceneObject& object) {
    State& state = Current();
    if (state.inPass) {
        state.passWrote = true;
        return;
    }
    CanvasRegistry::MarkLayoutDirtyAbove(object);
}

void LayoutSystem::MarkPreferredSizeChanged(SceneObject& object) {
    if (Has<ContentSizeFitter>(object) || IsLayoutChild(object)) {
        MarkForRebuild(object);
    }
}

void LayoutSystem::OnSceneChange(SceneObject& object, LayoutChanges::Kind kind) {
    State& state = Current();
    if (state.inPass) {
        state.passWrote = true;
        return;
    }
    // Nothing a layout reads depends on where a rect sits, only on sizes: a move matters where a
    // group places the rect, or where a root canvas resets its own rect to the screen.
    if (kind == LayoutChanges::Kind::Moved && !IsLayoutChild(object) &&
        !CanvasRegistry::HasCanvasOn(object)) {
        return;
    }
    CanvasRegistry::MarkLayoutDirtyAbove(object);
}

std::uint64_t LayoutSystem::PassCount() {
    return Current().passes;
}

} // namespace engine::ui

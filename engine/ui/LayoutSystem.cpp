#include "engine/ui/LayoutSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"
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
// Past this many marked subtrees in one frame, their canvases are laid out whole instead.
constexpr std::size_t kMaxMarkedSubtrees = 64;

struct State {
    std::uint64_t passes = 0;
    Vector2 screenSize;  // as of the last Layout step; zero: none yet
    bool inPass = false; // a pass writes only inside the subtree it lays out
    bool passWrote = false;
    std::vector<Ref<SceneObject>> subtrees; // marked for the next Layout step, in marking order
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

// The top of the layout a change on `object` can reach, within its root canvas's tree. A layout
// reads an object's size only through the group that places it (its parent's) and the groups and
// fitters on and under it; its preferred size, which a group above reads, comes from its own
// elements and, through a group on it, from its children. So a change reaches up along layout
// children only, and a pass over the subtree from the first object that is not one lays out all
// that a pass over the whole canvas would change.
SceneObject& LayoutRootOf(SceneObject& object, const SceneObject& canvasObject) {
    SceneObject* root = &object;
    while (root != &canvasObject && IsLayoutChild(*root)) {
        root = root->Parent();
    }
    return *root;
}

// Whether a pass over the subtree would run anything: only its fitters and groups write, and only
// on active objects. A fitter or group added, enabled or activated later marks its own part.
bool HasLayoutWork(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) {
        return false;
    }
    if (Has<LayoutGroup>(object) || Has<ContentSizeFitter>(object)) {
        return true;
    }
    for (const auto& child : object.Children()) {
        if (HasLayoutWork(*child)) {
            return true;
        }
    }
    return false;
}

void MarkSubtree(SceneObject& object) {
    State& state = Current();
    // Only what a root canvas lays out needs a pass (a canvas enabled later marks its whole tree).
    Canvas* canvas = CanvasRegistry::RootCanvasAbove(object);
    if (!canvas) {
        return;
    }
    SceneObject& root = LayoutRootOf(object, canvas->GetSceneObject());
    if (&root == &canvas->GetSceneObject()) {
        CanvasRegistry::MarkLayoutDirtyAbove(root);
        return;
    }
    for (const Ref<SceneObject>& marked : state.subtrees) {
        if (marked.Get() == &root) {
            return;
        }
    }
    if (!HasLayoutWork(root)) {
        return;
    }
    if (state.subtrees.size() >= kMaxMarkedSubtrees) {
        CanvasRegistry::MarkLayoutDirtyAbove(root);
        return;
    }
    state.subtrees.emplace_back(root);
}

// Lays out the subtree from `root`, marking it again for the next frame when the pass moved
// anything: what a pass wrote may change what the next one computes (a layout need not settle in
// one pass), and one more pass tells, as the pass every frame used to.
void Pass(State& state, RectTransform& root, SceneObject& remark) {
    state.inPass = true;
    state.passWrote = false;
    struct EndPass {
        State& state;
        ~EndPass() { state.inPass = false; }
    } endPass{state};
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    ++state.passes;
    state.inPass = false;
    if (state.passWrote) {
        MarkSubtree(remark);
    }
}

bool Contains(const std::vector<const SceneObject*>& sorted, const SceneObject* object) {
    return std::binary_search(sorted.begin(), sorted.end(), object);
}
} // namespace

void LayoutSystem::Run() {
    State& state = Current();
    if (Screen::Size() != state.screenSize) {
        state.screenSize = Screen::Size();
        CanvasRegistry::MarkAllLayoutDirty();
    }
    // Marked canvases first, whole: a nested canvas is laid out with its root, which every mark
    // on it reached too (marks go to all the canvases above a change).
    std::vector<const SceneObject*> laidOutWhole;
    for (Canvas* canvas : CanvasRegistry::TakeLayoutDirty()) {
        RectTransform* rect = canvas->GetSceneObject().GetRectTransform();
        if (!rect || !canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) {
            continue;
        }
        laidOutWhole.push_back(&canvas->GetSceneObject());
        Pass(state, *rect, canvas->GetSceneObject());
    }
    std::sort(laidOutWhole.begin(), laidOutWhole.end());
    // Then the marked subtrees that no other pass of this step covers. Separate subtrees never
    // read each other's rects (see LayoutRootOf), so their order is free.
    std::vector<Ref<SceneObject>> subtrees;
    subtrees.swap(state.subtrees);
    std::vector<const SceneObject*> marked;
    for (const Ref<SceneObject>& subtree : subtrees) {
        if (const SceneObject* object = subtree.Get()) {
            marked.push_back(object);
        }
    }
    std::sort(marked.begin(), marked.end());
    for (const Ref<SceneObject>& subtree : subtrees) {
        SceneObject* object = subtree.Get();
        if (!object || !object->ActiveInHierarchy() || !object->GetRectTransform()) {
            continue;
        }
        Canvas* canvas = CanvasRegistry::RootCanvasAbove(*object);
        if (!canvas || Contains(laidOutWhole, &canvas->GetSceneObject())) {
            continue;
        }
        bool covered = false;
        for (const SceneObject* above = object->Parent(); above && !covered; above = above->Parent()) {
            covered = Contains(marked, above);
        }
        if (!covered) {
            Pass(state, *object->GetRectTransform(), *object);
        }
    }
}

void LayoutSystem::MarkForRebuild(SceneObject& object) {
    State& state = Current();
    if (state.inPass) {
        state.passWrote = true;
        return;
    }
    MarkSubtree(object);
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
    MarkSubtree(object);
}

std::uint64_t LayoutSystem::PassCount() {
    return Current().passes;
}

} // namespace engine::ui

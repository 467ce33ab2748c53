#pragma once
// The UI's Layout-phase system (step 10 of the frame, before drawing): lays out, under the root
// canvases, the parts whose layout changed (LayoutRebuilder on each part's top), and leaves the
// rest alone. A change marks the part it can reach: from its object up through the objects a
// parent's layout group places, to the first one no group places (the root canvas at most), and
// everything under it. Changes are the scene's rect, hierarchy and component notices
// (LayoutChanges), the layout components' settings, a text's or an image's preferred size; a
// canvas enabled or disabled and the screen's size mark whole canvases (each refreshing its root
// rect from the screen first), as do more marked parts in a frame than are worth counting. A mark
// made during a frame is laid out at that frame's Layout step, so the rects read the same at
// drawing as with a pass over every canvas each frame. A pass that moved anything is checked by
// one more pass of the same part on the next frame, as layouts need not settle in one pass.
// Attached to the Engine by CanvasRegistry together with the canvas drawing.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/LayoutChanges.h"

namespace engine::ui {

class LayoutSystem {
public:
    static void Run();

    // Marks the part of the layout a change on `object` reaches for a pass at the next Layout step.
    static void MarkForRebuild(SceneObject& object);
    // The same for a change of the preferred size `object` asks for (a text's content or font, an
    // image's sprite), which only its own content-size fitter and its parent's layout group read:
    // without either, nothing is marked.
    static void MarkPreferredSizeChanged(SceneObject& object);
    // The handler of the scene's notices (installed by CanvasRegistry). A moved rect is marked only
    // where a layout places it: under a layout group, or as a canvas's root rect.
    static void OnSceneChange(SceneObject& object, LayoutChanges::Kind kind);

    // Writes a layout component's setting and marks its canvas, unless the value is unchanged.
    template <class T> static void SetProperty(Component& owner, T& field, const T& value) {
        if (field == value) {
            return;
        }
        field = value;
        MarkForRebuild(owner.GetSceneObject());
    }

    // How many layout passes (of a canvas or of a part of one) the Layout step has run
    // (process-wide, cleared by the test reset): for tests and benchmarks.
    static std::uint64_t PassCount();
};

} // namespace engine::ui

#pragma once
// The scene layer's notices to the UI layout that something a layout pass may read changed on an
// object: RectTransform sends them when a rect is moved, resized or re-anchored, SceneObject when
// children are added, removed, reordered, activated or deactivated and when components are added,
// enabled or disabled. The UI installs the one handler (engine::ui::LayoutSystem, which marks the
// part of the canvas layout the change reaches for a pass at the next Layout step); without one a
// notice does nothing.
// Sent after the change; main thread only.
namespace engine {

class SceneObject;

class LayoutChanges {
public:
    enum class Kind {
        Moved,   // a rect's anchored position or pivot: matters only where a layout places that rect
        Changed, // anything else: a rect's size, anchors or root rect, children, components
    };
    using Handler = void (*)(SceneObject& object, Kind kind);

    static void SetHandler(Handler handler) { handler_ = handler; }
    static void Notify(SceneObject& object, Kind kind) {
        if (handler_) {
            handler_(object, kind);
        }
    }

private:
    static inline Handler handler_ = nullptr;
};

} // namespace engine

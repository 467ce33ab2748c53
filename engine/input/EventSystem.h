#pragma once
// The scene's UI event system: Current() is the first enabled one (the oldest wins). It hands each
// of the frame's pointer events to the PointerInputModule on its object (none: dropped) and keeps
// the selected object and the drag threshold in window pixels. Process-wide list of weak handles,
// reset by the engine test-reset hook.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::input {

struct PointerEvent;

class EventSystem : public Component {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    // The first enabled event system on an active object, or null.
    static EventSystem* Current();

    // Window pixels the pointer must move from the press before a drag begins.
    float PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(float pixels) { pixelDragThreshold_ = pixels; }

    SceneObject* CurrentSelectedObject() const { return selected_.Get(); }
    void SetSelectedObject(SceneObject* object);

    // One event of the frame's queue (InputSystem calls it at the Input phase).
    void Process(const PointerEvent& event);

    static void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float pixelDragThreshold_ = kDefaultDragThreshold;
    Ref<SceneObject> selected_;
};

} // namespace engine::input

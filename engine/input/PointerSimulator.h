#pragma once
// Test and automation input through the real path: each call queues pointer events into
// InputSystem (the platform adapter's queue) and runs one engine frame, so raycasts, dispatch and
// widgets behave as for a player. Points are renderer canvas pixels (y-up), turned into window
// pixels through Pointer. Holds the Engine by reference; it must outlive the simulator.
#include <cstdint>

#include "engine/input/PointerEvent.h"
#include "engine/math/Vector2.h"

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

namespace engine::input {

class PointerSimulator {
public:
    explicit PointerSimulator(Engine& engine, float frameDelta = 1.0f / 60.0f);

    // Press at the centre of the object's rect in one frame, release there in the next. False
    // (logged, nothing queued) when the object has no rect under a canvas.
    bool Tap(const SceneObject& object);
    bool TapAt(Vector2 point);
    // Each runs one frame.
    void Press(Vector2 point);
    void MoveTo(Vector2 point);
    void Release();
    // Press at `from`, `steps` moves (one a frame) in equal parts to `to`, then release.
    void Drag(Vector2 from, Vector2 to, int steps);
    // Another pointer: a finger with its own id (the simulator's pointer is the mouse), pressed,
    // moved or lifted at `point`. Each runs one frame and leaves Position() alone.
    void PressPointer(std::int64_t pointerId, Vector2 point);
    void MovePointer(std::int64_t pointerId, Vector2 point);
    void ReleasePointer(std::int64_t pointerId, Vector2 point);
    // Runs frames without input (a press held in place).
    void Wait(int frames);

    // The centre of the object's rect in canvas pixels, if it has a rect under a canvas.
    static bool CenterOf(const SceneObject& object, Vector2& point);
    Vector2 Position() const { return position_; }

private:
    void Queue(PointerEventKind kind, Vector2 point);

    Engine& engine_;
    float frameDelta_;
    Vector2 position_;
};

} // namespace engine::input

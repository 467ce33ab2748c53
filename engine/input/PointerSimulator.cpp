/*
 * Plays pointer gestures by queueing synthetic events and stepping the engine one frame after
 * each. The single-pointer calls go through Queue, which remembers the last point in position_;
 * Release takes its point from there, so it lifts wherever the last Press or MoveTo left the
 * pointer. The finger calls skip Queue and carry their own id and point. Tap and Drag are
 * sequences of these one-frame steps.
 */
#include "engine/input/PointerSimulator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pointer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSpace.h"

namespace engine::input {

PointerSimulator::PointerSimulator(Engine& engine, float frameDelta)
    : engine_(engine), frameDelta_(frameDelta) {}

// Writes `point` only on success; on false it keeps its old value.
bool PointerSimulator::CenterOf(const SceneObject& object, Vector2& point) {
    const RectTransform* rect = object.GetRectTransform();
    if (!rect) {
        return false;
    }
    const std::optional<Vector2> center = ui::CanvasSpace::LocalToPixel(*rect, rect->Rect().Center());
    if (!center) {
        return false;
    }
    point = *center;
    return true;
}

bool PointerSimulator::Tap(const SceneObject& object) {
    Vector2 center;
    if (!CenterOf(object, center)) {
        Log::Error("PointerSimulator: cannot tap an object without a rect under a canvas: " + object.Name(),
                   &object);
        return false;
    }
    return TapAt(center);
}

// Takes two frames, so the down and the up never fall in the same one.
bool PointerSimulator::TapAt(Vector2 point) {
    Press(point);
    Release();
    return true;
}

void PointerSimulator::Queue(PointerEventKind kind, Vector2 point) {
    // Kept in canvas pixels, before the window conversion, because Release passes it through Queue
    // and converts it again.
    position_ = point;
    InputSystem::Enqueue(PointerEvent{kind, Pointer::CanvasToWindow(point), false});
}

void PointerSimulator::Press(Vector2 point) {
    Queue(PointerEventKind::Down, point);
    engine_.Step(frameDelta_);
}

void PointerSimulator::MoveTo(Vector2 point) {
    Queue(PointerEventKind::Move, point);
    engine_.Step(frameDelta_);
}

void PointerSimulator::Release() {
    Queue(PointerEventKind::Up, position_);
    engine_.Step(frameDelta_);
}

void PointerSimulator::Drag(Vector2 from, Vector2 to, int steps) {
    Press(from);
    const int count = steps < 1 ? 1 : steps;
    for (int i = 1; i <= count; ++i) {
        // Starts at 1 because Press already covered `from`. From x 0 to 100 in 4 steps the moves
        // land on 25, 50, 75 and 100; the last factor is exactly 1. With the press and the release
        // that is 6 frames.
        MoveTo(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(count)));
    }
    Release();
}

void PointerSimulator::PressPointer(std::int64_t pointerId, Vector2 point) {
    InputSystem::Enqueue(
        PointerEvent{PointerEventKind::Down, Pointer::CanvasToWindow(point), true, pointerId});
    engine_.Step(frameDelta_);
}

void PointerSimulator::MovePointer(std::int64_t pointerId, Vector2 point) {
    InputSystem::Enqueue(
        PointerEvent{PointerEventKind::Move, Pointer::CanvasToWindow(point), true, pointerId});
    engine_.Step(frameDelta_);
}

void PointerSimulator::ReleasePointer(std::int64_t pointerId, Vector2 point) {
    InputSystem::Enqueue(PointerEvent{PointerEventKind::Up, Pointer::CanvasToWindow(point), true, pointerId});
    engine_.Step(frameDelta_);
}

void PointerSimulator::Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_.Step(frameDelta_);
    }
}

} // namespace engine::input

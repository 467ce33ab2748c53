#pragma once
// One pointer event of a frame, as the platform adapter or the test simulator queues it: a press,
// a release or a motion of the one pointer (mouse and touch are folded together), at a position
// in window pixels from the bottom-left, y-up. The mouse and each finger are told apart by
// (touch, pointerId): the one pressed first owns the pointer until it lifts (see InputSystem).
// Plain data; copied through the queue.
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine::input {

enum class PointerEventKind { Down, Up, Move };

struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Move;
    Vector2 windowPosition;
    bool touch = false;         // a finger: lifting it also ends the hover
    std::int64_t pointerId = 0; // the finger's own id for a touch; 0 for the mouse
};

} // namespace engine::input

#pragma once
// The engine-wide source of the safe area: the part of the screen that notches, rounded corners
// and system bars leave free, as a rect in engine::Screen pixels from the bottom-left, y-up.
// The platform layer (or a test) sets it, with the display resolution it is measured against; on
// desktop nothing does, and both are the whole screen. Process-wide; reset by the engine test-reset
// hook. Main thread only.
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

class SafeAreaProvider {
public:
    // engine::Screen's size, for callers that work out anchors from the safe area.
    static Vector2 ScreenSize();
    // The safe area set last, or the whole screen when none was set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();
    // The display's current resolution as the platform reports it, in the same pixels as the safe
    // area; engine::Screen's size when none was reported. A platform may report a zero size (a
    // window being minimised), so callers that divide by it check it first.
    static Vector2 DisplayResolution();
    static void SetDisplayResolution(Vector2 resolution);
    static void ClearDisplayResolution();
    // Forgets both the safe area and the reported resolution.
    static void Reset();
};

} // namespace engine::ui

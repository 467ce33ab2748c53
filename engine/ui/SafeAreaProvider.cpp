/*
 * Holds two optional process-wide values and answers with the current screen size for whichever is
 * unset. That fallback is worked out on each read, so an unset value follows a resize, while a set
 * one stays as given until it is replaced or cleared.
 */
#include "engine/ui/SafeAreaProvider.h"

#include <optional>

#include "engine/core/TestReset.h"
#include "engine/render/Screen.h"

namespace engine::ui {

namespace {
// A function-local static is built on first use, so static initialisers in other files can already
// reach it.
std::optional<Rect>& Override() {
    static std::optional<Rect> area;
    return area;
}

std::optional<Vector2>& ReportedResolution() {
    static std::optional<Vector2> resolution;
    return resolution;
}

TestResetEntry resetEntry{"engine::ui::SafeAreaProvider", [] { SafeAreaProvider::Reset(); }};
} // namespace

Vector2 SafeAreaProvider::ScreenSize() {
    return Screen::Size();
}

Rect SafeAreaProvider::SafeArea() {
    const Vector2 screen = Screen::Size();
    return Override().value_or(Rect(0.0f, 0.0f, screen.x, screen.y));
}

void SafeAreaProvider::SetSafeArea(Rect area) {
    Override() = area;
}

void SafeAreaProvider::ClearSafeArea() {
    Override().reset();
}

Vector2 SafeAreaProvider::DisplayResolution() {
    return ReportedResolution().value_or(Screen::Size());
}

void SafeAreaProvider::SetDisplayResolution(Vector2 resolution) {
    ReportedResolution() = resolution;
}

void SafeAreaProvider::ClearDisplayResolution() {
    ReportedResolution().reset();
}

void SafeAreaProvider::Reset() {
    Override().reset();
    ReportedResolution().reset();
}

} // namespace engine::ui

/*
 * Holds one size and one optional reported orientation at file level, read and written by the
 * static methods without locking. The two are independent: SetSize leaves a reported orientation
 * in place, so a 1920 x 1080 size still reports Portrait if that was set, until the optional is
 * emptied.
 */
#include "engine/render/Screen.h"

#include <optional>

#include "engine/core/Assert.h"
#include "engine/core/TestReset.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
const Vector2 kReference(static_cast<float>(Renderer::kReferenceWidth),
                         static_cast<float>(Renderer::kReferenceHeight));
Vector2 screenSize = kReference;
std::optional<ScreenOrientation> reportedOrientation;
TestResetEntry resetScreen{"engine::Screen", [] {
                               screenSize = kReference;
                               reportedOrientation.reset();
                           }};
} // namespace

float Screen::Width() {
    return screenSize.x;
}
float Screen::Height() {
    return screenSize.y;
}

void Screen::SetSize(Vector2 size) {
    ENGINE_ASSERT(size.x > 0.0f && size.y > 0.0f, "Screen size must be positive");
    screenSize = size;
}

ScreenOrientation Screen::Orientation() {
    if (reportedOrientation) {
        return *reportedOrientation;
    }
    // The size cannot tell which way the device was turned, so PortraitUpsideDown and
    // LandscapeRight come only from a report.
    return screenSize.y >= screenSize.x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    ENGINE_ASSERT(orientation != ScreenOrientation::Count, "Count names no screen orientation");
    reportedOrientation = orientation;
}

void Screen::ClearOrientation() {
    reportedOrientation.reset();
}

} // namespace engine

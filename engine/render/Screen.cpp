#include "engine/render/Screen.h"

#include "engine/core/Assert.h"
#include "engine/core/TestReset.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
const Vector2 kReference(static_cast<float>(Renderer::kReferenceWidth),
                         static_cast<float>(Renderer::kReferenceHeight));
Vector2 screenSize = kReference;
TestResetEntry resetScreen{"engine::Screen", [] { screenSize = kReference; }};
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

} // namespace engine

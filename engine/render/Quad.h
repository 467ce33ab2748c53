#pragma once
// Four corners in canvas pixels (y-up): bottom-left, bottom-right, top-right, top-left as seen
// when the quad is not rotated. What Renderer::DrawQuad fills; RenderVertex is the free-form
// vertex of Renderer::DrawGeometry.
#include <array>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Quad {
    std::array<Vector2, 4> corners{};

    static Quad FromRect(const Rect& rect) {
        return {{Vector2(rect.XMin(), rect.YMin()), Vector2(rect.XMax(), rect.YMin()),
                 Vector2(rect.XMax(), rect.YMax()), Vector2(rect.XMin(), rect.YMax())}};
    }
    // The point at (s, t) of the quad (0..1 from the bottom-left corner), interpolated bilinearly.
    Vector2 At(float s, float t) const {
        const Vector2 bottom = Vector2::LerpUnclamped(corners[0], corners[1], s);
        const Vector2 top = Vector2::LerpUnclamped(corners[3], corners[2], s);
        return Vector2::LerpUnclamped(bottom, top, t);
    }
};

// Canvas pixels (y-up), texture coordinates (0..1, bottom-left origin), colour multiplying the
// texture (or the colour itself without one).
struct RenderVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
};

} // namespace engine

#pragma once
// A Renderer with no target: every draw is dropped, reads answer an empty image, frames still
// count. For runs and tests that need the render pass wired but nothing drawn.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer final : public Renderer {
public:
    explicit NullRenderer(Vector2 canvasSize = {static_cast<float>(kReferenceWidth),
                                                static_cast<float>(kReferenceHeight)})
        : Renderer(RendererKind::Null, nullptr, canvasSize) {}
};

} // namespace engine

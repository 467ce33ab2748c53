#pragma once
// A canvas drawn headless for picture tests: a software renderer of the canvas's reference size
// (one pixel a canvas unit) with a render system on the test's engine, pixels read at points given
// from the canvas's centre, and PNGs kept beside the test binary (screenshots/) for a person to look
// at. The render system ends before its renderer.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"

namespace canvaspicture {

// "(r, g, b)", for failure messages.
inline std::string Describe(engine::Rgba8 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

inline std::filesystem::path ScreenshotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
}

class CanvasPicture {
public:
    CanvasPicture(engine::Engine& engine, engine::Vector2 referenceSize) : referenceSize_(referenceSize) {
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(referenceSize.x);
        options.height = static_cast<int>(referenceSize.y);
        renderer_ = engine::SoftwareRenderer::Create(options);
        renderSystem_ = std::make_unique<engine::RenderSystem>(engine, renderer_.get());
    }

    // The pixel at a point in canvas units from the centre, as last drawn.
    engine::Rgba8 At(engine::Vector2 point) {
        return renderer_->ReadCanvasPixel(
            {point.x + referenceSize_.x / 2.0f, point.y + referenceSize_.y / 2.0f});
    }
    // Writes the last frame to screenshots/<name>; answers whether it was written.
    bool Save(const std::string& name) {
        std::filesystem::create_directories(ScreenshotFolder());
        return renderer_->SavePng((ScreenshotFolder() / name).string());
    }

private:
    engine::Vector2 referenceSize_;
    std::unique_ptr<engine::SoftwareRenderer> renderer_;
    std::unique_ptr<engine::RenderSystem> renderSystem_; // declared last: ends first
};

} // namespace canvaspicture

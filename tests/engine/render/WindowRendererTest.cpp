#include "engine/render/WindowRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using rendertest::Near;

// A real window and renderer on SDL's offscreen video driver: no display or X server needed.
TEST(WindowRenderer, DrawsTheLetterboxedCanvasOnTheOffscreenDriver) {
    engine::WindowRendererOptions options;
    options.videoDriver = "offscreen";
    options.width = 300; // wider than the portrait canvas: bars left and right
    options.height = 320;
    options.canvasWidth = 90;
    options.canvasHeight = 160;
    auto renderer = engine::WindowRenderer::Create(options);
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Kind(), engine::RendererKind::Window);
    renderer->SetRetainLastFrame(true);
    renderer->BeginFrame();
    ASSERT_EQ(renderer->OutputWidth(), 300);
    ASSERT_EQ(renderer->OutputHeight(), 320);
    EXPECT_EQ(renderer->CanvasViewport(), Rect(60.0f, 0.0f, 180.0f, 320.0f));
    renderer->Clear(Color::Blue());
    renderer->FillRect(Rect(0.0f, 80.0f, 90.0f, 80.0f), Color::Green()); // the canvas's upper half
    renderer->Present();

    const engine::Image frame = renderer->ReadPixels();
    ASSERT_EQ(frame.width, 300);
    EXPECT_TRUE(Near(frame.At(30, 160), {0, 0, 0, 255}));    // bar
    EXPECT_TRUE(Near(frame.At(150, 80), {0, 0, 255, 255}));  // lower half
    EXPECT_TRUE(Near(frame.At(150, 240), {0, 255, 0, 255})); // upper half
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({45.0f, 150.0f}), {0, 255, 0, 255}));
    // A pointer at the window's top-left corner of the canvas is the canvas's top-left, y-up.
    EXPECT_EQ(renderer->OutputToCanvas({60.0f, 0.0f}), engine::Vector2(0.0f, 160.0f));
}

bool MapsContain(const std::string& part) {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find(part) != std::string::npos;
}

// The offscreen window keeps its surface in memory: no GL driver is loaded for it (those stay
// mapped and keep threads of their own), and the framebuffer hint is put back when it goes.
TEST(WindowRenderer, TheOffscreenWindowLoadsNoGlDriverAndPutsTheFramebufferHintBack) {
    ASSERT_EQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), nullptr);
    {
        engine::WindowRendererOptions options;
        options.videoDriver = "offscreen";
        auto renderer = engine::WindowRenderer::Create(options);
        ASSERT_NE(renderer, nullptr);
        renderer->BeginFrame();
        renderer->Clear(engine::Color::Blue());
        renderer->Present();
        EXPECT_FALSE(MapsContain("libEGL")) << "the offscreen window loaded a GL driver";
        EXPECT_FALSE(MapsContain("dri.so"));
    }
    EXPECT_EQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), nullptr);

    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
    {
        engine::WindowRendererOptions options;
        options.videoDriver = "offscreen";
        auto renderer = engine::WindowRenderer::Create(options);
        ASSERT_NE(renderer, nullptr);
    }
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION), "1");
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

} // namespace

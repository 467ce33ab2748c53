#include "engine/render/WindowRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "support/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Rgba8;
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

// A frame that takes every draw path: the clear with its bars, a plain fill, an upright and a
// turned texture (one half transparent), a tinted one, a clipped one, triangles with vertex
// colours, and outlined text.
void DrawBusyFrame(engine::Renderer& renderer, const engine::Texture& texture) {
    renderer.BeginFrame();
    renderer.Clear(Color(0.1f, 0.2f, 0.3f, 1.0f));
    renderer.FillRect(Rect(20.0f, 30.0f, 300.0f, 200.0f), Color(1.0f, 0.5f, 0.0f, 0.7f));
    const Rect whole(0.0f, 0.0f, 1.0f, 1.0f);
    renderer.DrawQuad(engine::Quad::FromRect(Rect(400.0f, 900.0f, 333.0f, 250.0f)), &texture, whole,
                      Color::White());
    renderer.DrawQuad(rendertest::Turned({540.0f, 500.0f}, {260.0f, 120.0f}, 33.0f), &texture, whole,
                      Color(1.0f, 1.0f, 1.0f, 0.5f));
    renderer.DrawQuad(engine::Quad::FromRect(Rect(600.0f, 1300.0f, 410.0f, 410.0f)), &texture,
                      Rect(0.25f, 0.25f, 0.5f, 0.5f), Color(0.3f, 1.0f, 0.6f, 0.9f));
    renderer.PushClipRect(Rect(100.0f, 1400.0f, 200.0f, 150.0f));
    renderer.FillRect(Rect(0.0f, 1300.0f, 1080.0f, 400.0f), Color::Green());
    renderer.PopClipRect();
    const std::array<engine::RenderVertex, 3> triangle{
        engine::RenderVertex{{100.0f, 1000.0f}, {0.0f, 0.0f}, Color::Red()},
        engine::RenderVertex{{380.0f, 1100.0f}, {1.0f, 0.0f}, Color::Green()},
        engine::RenderVertex{{200.0f, 1800.0f}, {0.5f, 1.0f}, Color(0.0f, 0.0f, 1.0f, 0.6f)}};
    const std::array<int, 3> indices{0, 1, 2};
    renderer.DrawGeometry(nullptr, triangle, indices);
    engine::TextStyle style;
    style.size = 64;
    style.outlineWidth = 4;
    style.color = Color::Yellow();
    renderer.DrawText("Wave 12", style, {540.0f, 1650.0f}, {0.5f, 0.5f});
    renderer.Present();
}

// A 64 x 64 texture of four quadrants, the top right one half transparent.
std::shared_ptr<engine::Texture> Quadrants() {
    engine::Image image(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            image.At(x, y) = x < 32 ? (y < 32 ? Rgba8{200, 30, 30, 255} : Rgba8{30, 200, 30, 255})
                                    : (y < 32 ? Rgba8{30, 30, 200, 255} : Rgba8{250, 250, 250, 128});
        }
    }
    return engine::Texture::FromImage(image, "quadrants");
}

std::unique_ptr<engine::WindowRenderer> OffscreenWindow(int width, int height) {
    engine::WindowRendererOptions options;
    options.videoDriver = "offscreen";
    options.width = width;
    options.height = height;
    return engine::WindowRenderer::Create(options);
}

std::unique_ptr<engine::SoftwareRenderer> Headless(int width, int height) {
    engine::SoftwareRendererOptions options;
    options.width = width;
    options.height = height;
    options.canvasWidth = engine::Renderer::kReferenceWidth;
    options.canvasHeight = engine::Renderer::kReferenceHeight;
    return engine::SoftwareRenderer::Create(options);
}

// How many pixels differ in colour (alpha aside: a window surface has none of its own).
int DifferingPixels(const engine::Image& a, const engine::Image& b) {
    int differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const Rgba8 p = a.At(x, y);
            const Rgba8 q = b.At(x, y);
            differing += p.r != q.r || p.g != q.g || p.b != q.b ? 1 : 0;
        }
    }
    return differing;
}

// On the offscreen driver SDL's renderer is the software one: the window's frame is drawn by our
// rasteriser, and shows what a headless run of the same output size shows, pixel for pixel. The
// frame stays readable after Present with or without the retained copy, and as a PNG.
struct MatchCase {
    const char* name;
    int width;
    int height;
};

class WindowRendererMatchesHeadless : public testing::TestWithParam<MatchCase> {};

TEST_P(WindowRendererMatchesHeadless, PixelForPixel) {
    const MatchCase& size = GetParam();
    const auto texture = Quadrants();
    auto window = OffscreenWindow(size.width, size.height);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->DrawsIntoSurface());
    DrawBusyFrame(*window, *texture);
    const engine::Image drawn = window->ReadPixels();

    auto headless = Headless(size.width, size.height);
    ASSERT_NE(headless, nullptr);
    DrawBusyFrame(*headless, *texture);
    const engine::Image expected = headless->ReadPixels();
    ASSERT_EQ(drawn.width, expected.width);
    ASSERT_EQ(drawn.height, expected.height);
    EXPECT_EQ(window->QuadsLastFrame(), headless->QuadsLastFrame());
    EXPECT_EQ(DifferingPixels(drawn, expected), 0);
    // The frame really has the draws in it (not two blank pictures agreeing).
    EXPECT_FALSE(
        Near(window->ReadCanvasPixel({150.0f, 100.0f}), window->ReadCanvasPixel({900.0f, 100.0f}), 20));

    window->SetRetainLastFrame(true);
    DrawBusyFrame(*window, *texture);
    EXPECT_EQ(DifferingPixels(window->ReadPixels(), expected), 0);
    const std::string path = rendertest::TempPath(std::string("window-") + size.name + ".png");
    ASSERT_TRUE(window->SavePng(path));
    const engine::Image saved = rendertest::LoadPng(path);
    std::remove(path.c_str());
    ASSERT_EQ(saved.width, expected.width);
    EXPECT_EQ(DifferingPixels(saved, expected), 0);
}

const MatchCase kMatchCases[] = {
    {"GameWindow", 540, 960},
    {"Landscape", 700, 400}, // bars left and right
    {"Uneven", 403, 777},    // a scale of 0.373, the canvas on fractional offsets
};

INSTANTIATE_TEST_SUITE_P(Sizes, WindowRendererMatchesHeadless, testing::ValuesIn(kMatchCases),
                         [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

// A player drags the window's edge: SDL remakes the window surface, and the next frame is drawn
// into the new one at the new size, letterboxed, as headless draws that size. Growing, shrinking
// and going back to an earlier size, each frame read live and from the retained copy.
TEST(WindowRenderer, AResizedWindowDrawsItsNextFrameIntoTheNewSurface) {
    const auto texture = Quadrants();
    auto window = OffscreenWindow(300, 320);
    ASSERT_NE(window, nullptr);
    DrawBusyFrame(*window, *texture);
    const std::array<std::array<int, 2>, 4> sizes{{{450, 600}, {200, 500}, {300, 320}, {640, 480}}};
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        SDL_SetWindowSize(window->Window(), width, height);
        SDL_PumpEvents();
        window->SetRetainLastFrame(false);
        DrawBusyFrame(*window, *texture);
        ASSERT_EQ(window->OutputWidth(), width);
        ASSERT_EQ(window->OutputHeight(), height);
        const float scale = std::min(width / 1080.0f, height / 1920.0f);
        EXPECT_EQ(window->CanvasViewport(),
                  Rect((width - 1080.0f * scale) / 2.0f, (height - 1920.0f * scale) / 2.0f, 1080.0f * scale,
                       1920.0f * scale));
        auto headless = Headless(width, height);
        ASSERT_NE(headless, nullptr);
        DrawBusyFrame(*headless, *texture);
        const engine::Image expected = headless->ReadPixels();
        const engine::Image live = window->ReadPixels();
        ASSERT_EQ(live.width, width);
        ASSERT_EQ(live.height, height);
        EXPECT_EQ(DifferingPixels(live, expected), 0);
        window->SetRetainLastFrame(true);
        DrawBusyFrame(*window, *texture);
        EXPECT_EQ(DifferingPixels(window->ReadPixels(), expected), 0);
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void SendWindowEvent(const engine::WindowRenderer& window, SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = window.WindowId();
    event.window.event = static_cast<Uint8>(kind);
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// While the window is minimised (or hidden) a frame draws nothing and shows nothing: the last
// presented frame is what is read, retained or not. Restored, the window draws again.
class WindowRendererAway : public testing::TestWithParam<bool> {};

TEST_P(WindowRendererAway, DrawsNothingAndKeepsItsLastFrame) {
    engine::WindowRendererOptions options;
    options.videoDriver = "offscreen";
    options.width = 300;
    options.height = 320;
    options.canvasWidth = 90;
    options.canvasHeight = 160;
    auto window = engine::WindowRenderer::Create(options);
    ASSERT_NE(window, nullptr);
    window->SetRetainLastFrame(GetParam());
    auto frame = [&window](Color color) {
        window->BeginFrame();
        window->Clear(color);
        window->FillRect(Rect(10.0f, 10.0f, 20.0f, 20.0f), Color::White());
        window->Present();
    };
    frame(Color::Blue());
    EXPECT_EQ(window->QuadsLastFrame(), 1u);

    const std::array<std::array<SDL_WindowEventID, 2>, 2> awayAndBack{
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}};
    for (const auto& [away, back] : awayAndBack) {
        SendWindowEvent(*window, away);
        frame(Color::Red());
        EXPECT_TRUE(window->Hidden());
        EXPECT_EQ(window->QuadsLastFrame(), 0u);
        EXPECT_TRUE(Near(window->ReadCanvasPixel({60.0f, 100.0f}), {0, 0, 255, 255}));

        SendWindowEvent(*window, back);
        frame(Color::Green());
        EXPECT_FALSE(window->Hidden());
        EXPECT_EQ(window->QuadsLastFrame(), 1u);
        EXPECT_TRUE(Near(window->ReadCanvasPixel({60.0f, 100.0f}), {0, 255, 0, 255}));
        EXPECT_TRUE(Near(window->ReadCanvasPixel({20.0f, 20.0f}), {255, 255, 255, 255}));
        frame(Color::Blue());
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

INSTANTIATE_TEST_SUITE_P(Reads, WindowRendererAway, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Retained") : std::string("Live");
                         });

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

// A sliced image at a scale that puts its slice lines between output pixels: the pieces must meet
// with no pixel of the background between them and none of the atlas around the sprite bleeding
// in, and split the panel into border and centre where the headless renderer does. The outer
// edges are left out (a pixel centre right on an edge may fall either way there).
struct SlicedCase {
    const char* name;
    int windowWidth;
    int windowHeight;
    Rect destination; // canvas pixels
    float borderScale;
};

class WindowRendererSliced : public testing::TestWithParam<SlicedCase> {};

constexpr Rgba8 kBackground{0, 0, 0, 255};
constexpr Rgba8 kAtlas{255, 0, 255, 255};
constexpr Rgba8 kBorder{255, 200, 0, 255};
constexpr Rgba8 kCentre{0, 60, 230, 255};

// A 24 x 24 atlas of magenta holding at (4, 4) a 16 x 16 sprite: a 5-pixel border round its centre.
std::shared_ptr<engine::Sprite> OutlinedPanel() {
    engine::Image atlas(24, 24, kAtlas);
    for (int y = 4; y < 20; ++y) {
        for (int x = 4; x < 20; ++x) {
            const bool centre = x >= 9 && x < 15 && y >= 9 && y < 15;
            atlas.At(x, y) = centre ? kCentre : kBorder;
        }
    }
    return std::make_shared<engine::Sprite>(engine::Texture::FromImage(atlas, "panel"),
                                            Rect(4.0f, 4.0f, 16.0f, 16.0f), engine::Vector2(0.5f, 0.5f),
                                            engine::Sprite::kDefaultPixelsPerUnit,
                                            engine::Vector4(5.0f, 5.0f, 5.0f, 5.0f));
}

void DrawPanel(engine::Renderer& renderer, const engine::Sprite& panel, const SlicedCase& sliced) {
    renderer.BeginFrame();
    renderer.Clear(Color::Black());
    renderer.DrawSpriteSliced(panel, sliced.destination, Color::White(), sliced.borderScale);
    renderer.Present();
}

TEST_P(WindowRendererSliced, PiecesMeetWithoutGapsAndCoverWhatHeadlessCovers) {
    const SlicedCase& sliced = GetParam();
    const auto panel = OutlinedPanel();
    engine::WindowRendererOptions options;
    options.videoDriver = "offscreen";
    options.width = sliced.windowWidth;
    options.height = sliced.windowHeight;
    auto window = engine::WindowRenderer::Create(options);
    ASSERT_NE(window, nullptr);
    window->SetRetainLastFrame(true);
    DrawPanel(*window, *panel, sliced);
    const engine::Image drawn = window->ReadPixels();
    ASSERT_EQ(drawn.width, sliced.windowWidth);

    engine::SoftwareRendererOptions headlessOptions;
    headlessOptions.width = sliced.windowWidth;
    headlessOptions.height = sliced.windowHeight;
    headlessOptions.canvasWidth = engine::Renderer::kReferenceWidth;
    headlessOptions.canvasHeight = engine::Renderer::kReferenceHeight;
    auto headless = engine::SoftwareRenderer::Create(headlessOptions);
    ASSERT_NE(headless, nullptr);
    DrawPanel(*headless, *panel, sliced);
    const engine::Image expected = headless->ReadPixels();
    ASSERT_EQ(expected.width, drawn.width);
    ASSERT_EQ(expected.height, drawn.height);

    // Inside the panel every pixel is border or centre; a seam shows the background or the atlas.
    const engine::Vector2 topLeft =
        window->CanvasToOutput({sliced.destination.XMin(), sliced.destination.YMax()});
    const engine::Vector2 bottomRight =
        window->CanvasToOutput({sliced.destination.XMax(), sliced.destination.YMin()});
    int seams = 0;
    int mismatches = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            const Rgba8 pixel = drawn.At(x, y);
            const float centreX = static_cast<float>(x) + 0.5f;
            const float centreY = static_cast<float>(drawn.height - 1 - y) + 0.5f; // y-down
            const bool inside = centreX > topLeft.x + 1.0f && centreX < bottomRight.x - 1.0f &&
                                centreY > topLeft.y + 1.0f && centreY < bottomRight.y - 1.0f;
            if (inside && !Near(pixel, kBorder, 8) && !Near(pixel, kCentre, 8)) {
                if (seams++ < 5) {
                    ADD_FAILURE() << "seam at output (" << x << ", " << drawn.height - 1 - y
                                  << "): " << Near(pixel, kBorder, 8).message();
                }
            }
            if (inside && !Near(pixel, expected.At(x, y), 8)) {
                if (mismatches++ < 5) {
                    ADD_FAILURE() << "headless differs at output (" << x << ", " << drawn.height - 1 - y
                                  << "): " << Near(pixel, expected.At(x, y), 8).message();
                }
            }
        }
    }
    EXPECT_EQ(seams, 0);
    EXPECT_EQ(mismatches, 0);
}

const SlicedCase kSlicedCases[] = {
    // The game's window: the 1080 x 1920 canvas at half size. Slice lines between pixels, and
    // pieces starting on half pixels whose widths end in a half.
    {"HalfScale", 540, 960, Rect(61.0f, 303.0f, 459.0f, 731.0f), 3.3f},
    {"HalfScaleThinBorder", 540, 960, Rect(133.0f, 97.0f, 288.0f, 152.0f), 3.0f},
    // A window of an uneven size: scale 0.37, the canvas centred on a fractional offset.
    {"UnevenScale", 400, 723, Rect(40.5f, 210.25f, 700.75f, 333.5f), 2.45f},
};

INSTANTIATE_TEST_SUITE_P(Scales, WindowRendererSliced, testing::ValuesIn(kSlicedCases),
                         [](const testing::TestParamInfo<SlicedCase>& info) { return info.param.name; });

} // namespace

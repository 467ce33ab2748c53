#include "engine/render/WindowRenderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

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

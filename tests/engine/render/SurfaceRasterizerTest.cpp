#include "engine/render/SurfaceRasterizer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "support/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::Quad;
using engine::Rect;
using engine::Rgba8;
using engine::Vector2;
using rendertest::Near;
using rendertest::Turned;

const Rect kWholeUv(0.0f, 0.0f, 1.0f, 1.0f);

// A texture with a soft edge and a hole: opaque, translucent and transparent texels in every row.
std::shared_ptr<engine::Texture> Patterned() {
    engine::Image image(24, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 24; ++x) {
            const auto alpha =
                static_cast<std::uint8_t>(x < 4 ? 0 : (x < 8 ? 60 * (x - 3) : (x > 18 ? 0 : 255)));
            image.At(x, y) = {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 15), 90,
                              alpha};
        }
    }
    return engine::Texture::FromImage(image);
}

// Draws the same busy frame (turned, scaled, tinted, translucent, clipped, free-form) and answers it.
engine::Image BusyFrame(engine::SoftwareRenderer& renderer, const engine::Texture& texture) {
    renderer.BeginFrame();
    renderer.Clear(Color(0.1f, 0.2f, 0.3f));
    for (int i = 0; i < 40; ++i) {
        const Vector2 center(20.0f + static_cast<float>(i * 37 % 260),
                             15.0f + static_cast<float>(i * 53 % 330));
        const Color tint = i % 3 == 0 ? Color::White() : Color(1.0f, 0.6f, 0.3f, 0.7f);
        renderer.DrawQuad(
            Turned(center, {20.0f + static_cast<float>(i % 5) * 6.0f, 14.0f}, static_cast<float>(i * 29)),
            &texture, kWholeUv, tint);
    }
    renderer.PushClipRect(Rect(40.0f, 40.0f, 120.0f, 200.0f));
    renderer.FillRect(Rect(0.0f, 0.0f, 300.0f, 300.0f), Color(0.0f, 1.0f, 0.0f, 0.3f));
    renderer.PopClipRect();
    const engine::RenderVertex vertices[3] = {
        {{10.0f, 300.0f}, {0.0f, 0.0f}, Color::Red()},
        {{250.0f, 320.0f}, {1.0f, 0.0f}, Color::Green()},
        {{120.0f, 345.0f}, {0.5f, 1.0f}, Color(0.0f, 0.0f, 1.0f, 0.5f)}};
    const int indices[3] = {0, 1, 2};
    renderer.DrawGeometry(&texture, vertices, indices);
    renderer.Present();
    return renderer.ReadPixels();
}

TEST(SurfaceRasterizer, PixelsDoNotDependOnTheThreadCount) {
    auto texture = Patterned();
    engine::Image frames[2];
    const int threads[2] = {1, 4};
    for (int i = 0; i < 2; ++i) {
        engine::SoftwareRendererOptions options;
        options.width = 300;
        options.height = 360; // bands of 48 rows: the last one is short
        options.rasterThreads = threads[i];
        auto renderer = engine::SoftwareRenderer::Create(options);
        ASSERT_NE(renderer, nullptr);
        frames[i] = BusyFrame(*renderer, *texture);
    }
    ASSERT_EQ(frames[0].pixels.size(), frames[1].pixels.size());
    EXPECT_TRUE(frames[0].pixels == frames[1].pixels);
    // The frame is not trivially equal: the draws reached it.
    EXPECT_FALSE(Near(frames[0].At(100, 180), {26, 51, 77, 255}, 0));
}

TEST(SurfaceRasterizer, SteadyTintShowsTheSamePixelsFromItsTintedCopy) {
    // The first frame draws the tint per pixel, later ones from a copy with the tint multiplied in.
    auto renderer = rendertest::MakeSoftware(120, 120);
    auto texture = Patterned();
    std::vector<engine::Image> frames;
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame();
        renderer->Clear(Color(0.2f, 0.2f, 0.2f));
        renderer->DrawQuad(Quad::FromRect(Rect(10.0f, 10.0f, 24.0f, 16.0f)), texture.get(), kWholeUv,
                           Color(0.9f, 0.4f, 0.2f, 0.8f));
        renderer->DrawQuad(Turned({70.0f, 70.0f}, {30.0f, 20.0f}, 33.0f), texture.get(), kWholeUv,
                           Color(0.3f, 1.0f, 0.5f, 1.0f));
        renderer->Present();
        frames.push_back(renderer->ReadPixels());
    }
    EXPECT_TRUE(frames[0].pixels == frames[1].pixels);
    EXPECT_TRUE(frames[0].pixels == frames[2].pixels);
    EXPECT_EQ(renderer->UploadCount(), 1u); // the copies are not uploads
}

TEST(SurfaceRasterizer, EdgesSharedByQuadsOrTrianglesAreDrawnOnce) {
    // Translucent white at half alpha over black: a pixel drawn twice would read 191, not 128.
    auto renderer = rendertest::MakeSoftware(100, 100);
    const Color half(1.0f, 1.0f, 1.0f, 0.5f);
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    renderer->FillRect(Rect(10.0f, 10.0f, 20.3f, 30.0f), half);
    renderer->FillRect(Rect(30.3f, 10.0f, 20.0f, 30.0f), half);
    // A quad that is no parallelogram falls back to two triangles sharing a diagonal.
    const Quad kite{
        {Vector2(10.0f, 50.0f), Vector2(80.0f, 52.0f), Vector2(90.0f, 95.0f), Vector2(12.0f, 90.0f)}};
    renderer->DrawQuad(kite, nullptr, kWholeUv, half);
    renderer->Present();
    const engine::Image frame = renderer->ReadPixels();
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Rgba8 pixel = frame.At(x, y);
            ASSERT_TRUE(pixel.r == 0 || Near(pixel, {128, 128, 128, 255}, 1)) << x << ", " << y;
        }
    }
    EXPECT_TRUE(Near(frame.At(30, 20), {128, 128, 128, 255}, 1)); // at the shared edge
    EXPECT_TRUE(Near(frame.At(50, 72), {128, 128, 128, 255}, 1)); // on the kite's diagonal
}

TEST(SurfaceRasterizer, OpaqueFillAfterTheClearReplacesItAndLaterDrawsStillShow) {
    auto renderer = rendertest::MakeSoftware(64, 64);
    auto texture = rendertest::SolidTexture(8, 8, {255, 0, 0, 255});
    renderer->BeginFrame();
    renderer->Clear(Color::Blue());
    renderer->FillRect(Rect(0.0f, 0.0f, 64.0f, 64.0f), Color::Green()); // covers the whole clear
    renderer->DrawQuad(Quad::FromRect(Rect(8.0f, 8.0f, 8.0f, 8.0f)), texture.get(), kWholeUv, Color::White());
    renderer->FillRect(Rect(0.0f, 0.0f, 64.0f, 32.0f), Color(1.0f, 1.0f, 1.0f, 0.5f));
    renderer->Present();
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({40.0f, 50.0f}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({12.0f, 12.0f}), {255, 128, 128, 255}));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({40.0f, 12.0f}), {128, 255, 128, 255}));
}

} // namespace

namespace {

// A panel with cut corners and a soft rim: opaque only inside, as a window's art is.
engine::RasterTexture PanelTexture() {
    engine::Image image(40, 30, {200, 120, 40, 255});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int edge = std::min({x, y, 39 - x, 29 - y});
            if (edge == 0) {
                image.At(x, y).a = 90; // the soft rim
            }
            if (std::min(x, 39 - x) + std::min(y, 29 - y) < 6) {
                image.At(x, y).a = 0; // the cut corners
            }
        }
    }
    return engine::RasterTexture::FromSurface(*engine::Texture::FromImage(image)->Surface());
}

struct RasterTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 240, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ~RasterTarget() { SDL_FreeSurface(surface); }
    std::vector<std::uint32_t> Pixels() const {
        const auto* begin = static_cast<const std::uint32_t*>(surface->pixels);
        return {begin, begin + static_cast<std::ptrdiff_t>(surface->w) * surface->h};
    }
};

} // namespace

TEST(SurfaceRasterizer, TheOpaqueCoreOfATextureHoldsOnlyOpaqueTexels) {
    const engine::RasterTexture panel = PanelTexture();
    ASSERT_LE(panel.coreX0, panel.coreX1);
    ASSERT_LE(panel.coreY0, panel.coreY1);
    for (int y = panel.coreY0; y <= panel.coreY1; ++y) {
        for (int x = panel.coreX0; x <= panel.coreX1; ++x) {
            ASSERT_EQ(panel.pixels[static_cast<std::size_t>(y) * 40 + x] >> 24, 255u) << x << "," << y;
        }
    }
    // Most of the panel: the rim and the corners are all that is left out.
    EXPECT_GE((panel.coreX1 - panel.coreX0 + 1) * (panel.coreY1 - panel.coreY0 + 1), 40 * 30 / 2);
    // A tint with alpha makes nothing opaque; a solid tint keeps the core.
    const engine::RasterTexture faded = panel.Tinted(Color(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_GT(faded.coreX0, faded.coreX1);
    const engine::RasterTexture red = panel.Tinted(Color::Red());
    EXPECT_EQ(red.coreX1, panel.coreX1);
    // A texture with no opaque texel at its middle has no core.
    const auto clear = engine::Texture::FromImage(engine::Image(8, 8, {255, 255, 255, 128}));
    const engine::RasterTexture translucent = engine::RasterTexture::FromSurface(*clear->Surface());
    EXPECT_GT(translucent.coreX0, translucent.coreX1);
}

TEST(SurfaceRasterizer, WorkHiddenUnderLaterOpaqueDrawsIsSkippedWithTheSamePixels) {
    auto panel = std::make_shared<const engine::RasterTexture>(PanelTexture());
    auto soft = std::make_shared<const engine::RasterTexture>(
        engine::RasterTexture::FromSurface(*Patterned()->Surface()));
    RasterTarget targets[2];
    std::size_t hidden[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        engine::SurfaceRasterizer raster(*targets[i].surface, 2);
        raster.SetSkipHidden(i == 0);
        raster.SetClip(0, 0, 240, 200);
        raster.Clear(Color::Black(), 0, 0, 240, 200, Color(0.1f, 0.2f, 0.3f));
        // Underneath: scaled at odd factors (the stepped path), at one texel a pixel (the straight
        // path), turned, translucent, a plain fill and a shaded triangle, reaching past the panel.
        for (int k = 0; k < 12; ++k) {
            const float x = static_cast<float>(k * 19 % 200);
            const float y = static_cast<float>(k * 31 % 170);
            const float w = 24.0f + static_cast<float>(k % 4) * 13.7f;
            raster.DrawParallelogram({x, y}, {x + w, y}, {x, y + 16.3f}, soft, {0.0f, 0.0f}, {24.0f, 0.0f},
                                     {0.0f, 16.0f},
                                     k % 2 == 0 ? Color::White() : Color(1.0f, 0.5f, 0.2f, 0.8f));
        }
        // Across the whole panel: only its two ends show, each stepped as the whole row would be.
        raster.DrawParallelogram({5.0f, 100.0f}, {235.0f, 100.0f}, {5.0f, 121.0f}, soft, {0.0f, 0.0f},
                                 {24.0f, 0.0f}, {0.0f, 16.0f}, Color(0.8f, 1.0f, 1.0f, 1.0f));
        raster.DrawParallelogram({30.5f, 40.0f}, {54.5f, 40.0f}, {30.5f, 56.0f}, soft, {0.0f, 0.0f},
                                 {24.0f, 0.0f}, {0.0f, 16.0f}, Color::White());
        raster.DrawParallelogram({100.0f, 20.0f}, {160.0f, 60.0f}, {60.0f, 80.0f}, soft, {0.0f, 0.0f},
                                 {24.0f, 0.0f}, {0.0f, 16.0f}, Color::White());
        raster.DrawParallelogram({0.0f, 0.0f}, {240.0f, 0.0f}, {0.0f, 200.0f}, nullptr, {}, {}, {},
                                 Color(0.0f, 0.0f, 0.0f, 0.4f));
        raster.DrawTriangle({{10.0f, 10.0f}, {}, Color::Red()}, {{230.0f, 30.0f}, {}, Color::Green()},
                            {{120.0f, 190.0f}, {}, Color(0.0f, 0.0f, 1.0f, 0.5f)}, nullptr);
        // The panel, scaled up by an odd factor, over most of the frame; a solid fill over part of
        // it, then a translucent draw on top, which hides nothing.
        raster.DrawParallelogram({20.3f, 15.7f}, {215.9f, 15.7f}, {20.3f, 181.2f}, panel, {0.0f, 0.0f},
                                 {40.0f, 0.0f}, {0.0f, 30.0f}, Color::White());
        raster.DrawParallelogram({60.0f, 60.0f}, {120.0f, 60.0f}, {60.0f, 110.0f}, nullptr, {}, {}, {},
                                 Color(0.2f, 0.9f, 0.4f));
        raster.DrawParallelogram({40.0f, 100.0f}, {90.0f, 100.0f}, {40.0f, 140.0f}, soft, {0.0f, 0.0f},
                                 {24.0f, 0.0f}, {0.0f, 16.0f}, Color(1.0f, 1.0f, 1.0f, 0.6f));
        raster.Settle();
        hidden[i] = raster.HiddenLastSettle();
    }
    EXPECT_GT(hidden[0], 0u);
    EXPECT_EQ(hidden[1], 0u);
    const std::vector<std::uint32_t> skipped = targets[0].Pixels();
    const std::vector<std::uint32_t> full = targets[1].Pixels();
    int differing = 0;
    for (std::size_t p = 0; p < full.size(); ++p) {
        differing += skipped[p] == full[p] ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
}

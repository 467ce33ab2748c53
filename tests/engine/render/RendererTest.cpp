/*
 * Checks what the software renderer really paints, and that the null renderer accepts the same
 * calls without painting. Painting tests open a frame with BeginFrame(), clear, draw, often
 * through the clip stack, and call Present() before they read pixels back, as a whole image or by
 * canvas point. Canvas coordinates have y pointing up. Besides pixels, the tests watch the counts
 * of quads, uploads and held textures, which show work that was skipped or shared and that a
 * picture alone would not reveal.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Sprite.h"
#include "support/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::Quad;
using engine::Rect;
using engine::Rgba8;
using engine::Vector2;
using rendertest::Near;

const Rect kWholeUv(0.0f, 0.0f, 1.0f, 1.0f);

class SoftwareRendererTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so counts, clips and uploads start
    // from nothing.
    std::unique_ptr<engine::SoftwareRenderer> renderer = rendertest::MakeSoftware(200, 200);
};

TEST_F(SoftwareRendererTest, RotatedTintedQuadBlendsOverTheClearColour) {
    auto white = rendertest::SolidTexture(8, 8, {255, 255, 255, 255});
    renderer->BeginFrame();
    renderer->Clear(Color(0.0f, 0.0f, 1.0f));
    renderer->DrawQuad(rendertest::Turned({100.0f, 100.0f}, {30.0f, 30.0f}, 45.0f), white.get(), kWholeUv,
                       Color(1.0f, 0.5f, 0.0f, 0.5f));
    renderer->Present();

    // Alpha 0.5 mixes (1, 0.5, 0) with (0, 0, 1) into (0.5, 0.25, 0.5), which is about (128, 64,
    // 128); the result stays opaque.
    const Rgba8 blended{128, 64, 128, 255}; // half orange over blue
    const Rgba8 background{0, 0, 255, 255};
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({100.0f, 100.0f}), blended));
    // The diamond reaches 42 px along the axes but only 21 px along the diagonals.
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({138.0f, 100.0f}), blended));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({100.0f, 62.0f}), blended));
    // 27 px off the centre in both x and y, beyond the 21 px where the slanted edge lies, although
    // an unturned square of half size 30 would cover it.
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({127.0f, 127.0f}), background));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({73.0f, 73.0f}), background));
}

TEST_F(SoftwareRendererTest, CanvasIsYUpAndTextureVIsBottomUp) {
    // A texture whose bottom row is red and top row green, drawn in the canvas's upper half.
    engine::Image image(4, 4, {0, 255, 0, 255});
    for (int x = 0; x < 4; ++x) {
        // Row 0 of an image is its bottom row, so rows 0 and 1 make the lower half red.
        image.At(x, 0) = {255, 0, 0, 255};
        image.At(x, 1) = {255, 0, 0, 255};
    }
    auto texture = engine::Texture::FromImage(image);
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    renderer->DrawQuad(Quad::FromRect(Rect(0.0f, 100.0f, 200.0f, 100.0f)), texture.get(), kWholeUv,
                       Color::White());
    renderer->Present();
    const engine::Image frame = renderer->ReadPixels();
    ASSERT_EQ(frame.width, 200);
    // Output row 10 from the top is the canvas's top: green; the canvas's bottom stays black.
    EXPECT_TRUE(Near(frame.At(100, 190), {0, 255, 0, 255}, 10));
    // The quad starts at y = 100, so y = 110 shows the texture's red bottom and y = 50 lies below
    // the quad.
    EXPECT_TRUE(Near(frame.At(100, 110), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(Near(frame.At(100, 50), {0, 0, 0, 255}));
}

TEST_F(SoftwareRendererTest, ClipRectsIntersectAndPopRestores) {
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    renderer->PushClipRect(Rect(20.0f, 20.0f, 100.0f, 100.0f));
    renderer->PushClipRect(Rect(60.0f, 60.0f, 100.0f, 100.0f));
    // The spans 20 to 120 and 60 to 160 overlap from 60 to 120 on both axes, hence origin 60 and
    // size 60.
    EXPECT_EQ(renderer->CurrentClip(), Rect(60.0f, 60.0f, 60.0f, 60.0f));
    renderer->FillRect(Rect(0.0f, 0.0f, 200.0f, 200.0f), Color::Red());
    renderer->PopClipRect();
    // Only the outer clip is left, so this fill from 0 to 50 shows from 20 on: (30, 30) is green
    // and (10, 10) stays black.
    renderer->FillRect(Rect(0.0f, 0.0f, 50.0f, 50.0f), Color::Green());
    renderer->PopClipRect();
    EXPECT_EQ(renderer->ClipDepth(), 0u);
    renderer->Present();

    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({90.0f, 90.0f}), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({40.0f, 90.0f}), {0, 0, 0, 255}));   // outside the inner clip
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({130.0f, 130.0f}), {0, 0, 0, 255})); // outside the outer clip
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({30.0f, 30.0f}), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({10.0f, 10.0f}), {0, 0, 0, 255}));
}

TEST_F(SoftwareRendererTest, DisjointClipsDrawNothing) {
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    renderer->PushClipRect(Rect(0.0f, 0.0f, 50.0f, 50.0f));
    // Nothing is common to 0 to 50 and 100 to 150. The empty clip must hide the whole fill and
    // must not be taken for no clip at all.
    renderer->PushClipRect(Rect(100.0f, 100.0f, 50.0f, 50.0f));
    renderer->FillRect(Rect(0.0f, 0.0f, 200.0f, 200.0f), Color::Red());
    renderer->PopClipRect();
    renderer->PopClipRect();
    renderer->Present();
    const engine::Image frame = renderer->ReadPixels();
    for (const Rgba8 pixel : frame.pixels) {
        ASSERT_EQ(pixel, (Rgba8{0, 0, 0, 255}));
    }
}

TEST_F(SoftwareRendererTest, RepeatDrawsTheScrolledTextureAcrossCells) {
    engine::Image image(16, 4, {255, 0, 0, 255}); // left half red, right half blue
    for (int y = 0; y < 4; ++y) {
        for (int x = 8; x < 16; ++x) {
            image.At(x, y) = {0, 0, 255, 255};
        }
    }
    auto texture = engine::Texture::FromImage(image);
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    // Scrolled by half a texture: blue first, then the next cell's red.
    renderer->DrawQuadRepeat(Quad::FromRect(Rect(0.0f, 0.0f, 100.0f, 50.0f)), *texture,
                             Rect(0.5f, 0.0f, 1.0f, 1.0f), Color::White());
    // Two whole repeats over 100 px: red, blue, red, blue.
    renderer->DrawQuadRepeat(Quad::FromRect(Rect(0.0f, 100.0f, 100.0f, 50.0f)), *texture,
                             Rect(0.0f, 0.0f, 2.0f, 1.0f), Color::White());
    renderer->Present();
    // Each call covers parts of two texture cells, u from 0.5 to 1.5 and from 0 to 2, and a cell
    // costs one quad.
    EXPECT_EQ(renderer->QuadsLastFrame(), 2u + 2u);
    const Rgba8 red{255, 0, 0, 255};
    const Rgba8 blue{0, 0, 255, 255};
    // 100 px show one texture width starting at 0.5: x = 12 is u = 0.62, blue, and x = 62 is u =
    // 1.12, which wraps to 0.12, red.
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({12.0f, 25.0f}), blue, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({37.0f, 25.0f}), blue, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({62.0f, 25.0f}), red, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({87.0f, 25.0f}), red, 20));
    // Two widths over 100 px make stripes of 25 px: x = 37 is u = 0.74, blue, and x = 62 is u =
    // 1.24, red again.
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({12.0f, 125.0f}), red, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({37.0f, 125.0f}), blue, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({62.0f, 125.0f}), red, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({87.0f, 125.0f}), blue, 20));
}

TEST_F(SoftwareRendererTest, SlicedSpriteKeepsItsBorderAtPixelSize) {
    // 30 x 30: 10 px corners red, edges green, middle blue.
    engine::Image image(30, 30, {0, 255, 0, 255});
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const bool edgeX = x < 10 || x >= 20;
            const bool edgeY = y < 10 || y >= 20;
            if (edgeX && edgeY) {
                image.At(x, y) = {255, 0, 0, 255};
            } else if (!edgeX && !edgeY) {
                image.At(x, y) = {0, 0, 255, 255};
            }
        }
    }
    engine::Sprite sprite(engine::Texture::FromImage(image), Rect(0.0f, 0.0f, 30.0f, 30.0f), {0.5f, 0.5f},
                          100.0f, engine::Vector4(10.0f, 10.0f, 10.0f, 10.0f));
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    // The target is larger than the 30 px source: corners keep 10 px, edges stretch along one axis
    // and the middle along both.
    renderer->DrawSpriteSliced(sprite, Rect(20.0f, 20.0f, 160.0f, 80.0f), Color::White());
    renderer->Present();
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({24.0f, 24.0f}), {255, 0, 0, 255}, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({175.0f, 95.0f}), {255, 0, 0, 255}, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({100.0f, 24.0f}), {0, 255, 0, 255}, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({24.0f, 60.0f}), {0, 255, 0, 255}, 20));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({100.0f, 60.0f}), {0, 0, 255, 255}, 20));
    // The point that tells slicing from plain stretching: it is 25 px inside the corner, so past
    // the 10 px border. Stretched whole, it would fall on source pixel (4.7, 9.4), still in the
    // red corner.
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({45.0f, 45.0f}), {0, 0, 255, 255}, 20));
}

TEST_F(SoftwareRendererTest, SavePngWritesAFileThatLoadsBack) {
    renderer->BeginFrame();
    renderer->Clear(Color(0.0f, 0.0f, 0.0f));
    renderer->FillRect(Rect(0.0f, 0.0f, 100.0f, 200.0f), Color(1.0f, 0.5f, 0.0f));
    renderer->Present();
    const std::string path = rendertest::TempPath("save/frame.png");
    ASSERT_TRUE(renderer->SavePng(path));

    // Reads the file back from disk, so the PNG encoding and the row order are tested as well as
    // the frame.
    const engine::Image saved = rendertest::LoadPng(path);
    ASSERT_EQ(saved.width, 200);
    EXPECT_EQ(saved.height, 200);
    // Row 100 from the top of the file is row 99 from the bottom.
    EXPECT_TRUE(Near(saved.At(50, 99), {255, 128, 0, 255}));
    EXPECT_TRUE(Near(saved.At(150, 99), {0, 0, 0, 255}));
    std::remove(path.c_str());
}

TEST(RendererLetterbox, CanvasIsCentredWithBarsAndPointsMapBothWays) {
    engine::SoftwareRendererOptions options;
    options.width = 300;
    options.height = 200;
    options.canvasWidth = 100;
    options.canvasHeight = 200;
    auto renderer = engine::SoftwareRenderer::Create(options);
    ASSERT_NE(renderer, nullptr);
    renderer->BeginFrame();
    // At full height the 100 x 200 canvas fits the 300 x 200 output at scale 1, which leaves 200
    // px of width, 100 for each bar.
    EXPECT_EQ(renderer->CanvasViewport(), Rect(100.0f, 0.0f, 100.0f, 200.0f));
    renderer->Clear(Color::Red());
    renderer->FillRect(Rect(0.0f, 150.0f, 100.0f, 50.0f), Color::Green());
    renderer->Present();
    const engine::Image frame = renderer->ReadPixels();
    // The bars stay black although the clear was red, so Clear() reaches only the canvas area.
    EXPECT_TRUE(Near(frame.At(50, 100), {0, 0, 0, 255}));  // left bar
    EXPECT_TRUE(Near(frame.At(250, 100), {0, 0, 0, 255})); // right bar
    EXPECT_TRUE(Near(frame.At(150, 100), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(frame.At(150, 190), {0, 255, 0, 255}));
    // Output pixels are y-down from the top-left, canvas pixels y-up.
    EXPECT_EQ(renderer->OutputToCanvas({100.0f, 0.0f}), Vector2(0.0f, 200.0f));
    // x = 25 + 100 for the left bar, y = 200 - 50 for the flipped axis.
    EXPECT_EQ(renderer->CanvasToOutput({25.0f, 50.0f}), Vector2(125.0f, 150.0f));
    EXPECT_EQ(renderer->OutputToCanvas(renderer->CanvasToOutput({33.0f, 77.0f})), Vector2(33.0f, 77.0f));
}

TEST(RendererUploads, TextureIsUploadedOnceAndFreedWithItsLastOwner) {
    auto renderer = rendertest::MakeSoftware(32, 32);
    auto texture = rendertest::SolidTexture(4, 4, {255, 255, 255, 255});
    for (int frame = 0; frame < 3; ++frame) {
        renderer->BeginFrame();
        renderer->DrawQuad(Quad::FromRect(Rect(0.0f, 0.0f, 8.0f, 8.0f)), texture.get(), kWholeUv,
                           Color::White());
        renderer->Present();
    }
    EXPECT_EQ(renderer->UploadCount(), 1u);
    // New pixels make the uploaded copy stale: the next draw uploads again, in place of the old
    // copy, so the count of held textures stays 1.
    texture->SetPixels(engine::Image(4, 4, {0, 0, 0, 255}));
    renderer->BeginFrame();
    renderer->DrawQuad(Quad::FromRect(Rect(0.0f, 0.0f, 8.0f, 8.0f)), texture.get(), kWholeUv, Color::White());
    renderer->Present();
    EXPECT_EQ(renderer->UploadCount(), 2u);
    EXPECT_EQ(renderer->UploadedTextureCount(), 1u);
    // The draws were given only a raw pointer, so this drops the last owner; after one more frame
    // the uploaded copy has to be gone.
    texture.reset();
    renderer->BeginFrame();
    renderer->Present();
    EXPECT_EQ(renderer->UploadedTextureCount(), 0u);
}

// Draws wholly outside the clip in force are dropped before their upload; one that reaches into it
// still uploads and shows exactly its visible part.
TEST(RendererClipCulling, QuadsOutsideTheClipCostNoUploadAndPartlyVisibleOnesDrawTheirPart) {
    // Spans 50 to 150 on both axes. The first four cases miss it by 10 px; the fifth shows only
    // 130 to 150, the sixth exactly the clip.
    const Rect clip(50.0f, 50.0f, 100.0f, 100.0f);
    struct Case {
        const char* name;
        Rect rect;
        bool drawn;
    };
    const Case cases[] = {
        {"left", Rect(0.0f, 80.0f, 40.0f, 20.0f), false},
        {"right", Rect(160.0f, 80.0f, 40.0f, 20.0f), false},
        {"below", Rect(80.0f, 0.0f, 20.0f, 40.0f), false},
        {"above", Rect(80.0f, 160.0f, 20.0f, 40.0f), false},
        {"over the corner", Rect(130.0f, 130.0f, 40.0f, 40.0f), true},
        {"around the clip", Rect(0.0f, 0.0f, 200.0f, 200.0f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new renderer and texture for each case, so that the upload count starts at 0.
        auto renderer = rendertest::MakeSoftware(200, 200);
        auto red = rendertest::SolidTexture(4, 4, {255, 0, 0, 255});
        renderer->BeginFrame();
        renderer->Clear(Color::Black());
        renderer->PushClipRect(clip);
        renderer->DrawQuad(Quad::FromRect(c.rect), red.get(), kWholeUv, Color::White());
        renderer->PopClipRect();
        renderer->Present();
        EXPECT_EQ(renderer->UploadCount(), c.drawn ? 1u : 0u);
        EXPECT_EQ(renderer->QuadsLastFrame(), c.drawn ? 1u : 0u);
        // Each pixel is red exactly where the quad and the clip overlap.
        const engine::Image frame = renderer->ReadPixels();
        int wrong = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                // The edges lie on whole numbers, so a pixel's centre is never on one and it does
                // not matter how Contains() treats its border.
                const Vector2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                const bool inside = clip.Contains(centre) && c.rect.Contains(centre);
                const Rgba8 expected = inside ? Rgba8{255, 0, 0, 255} : Rgba8{0, 0, 0, 255};
                wrong += frame.At(x, y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(RendererClipCulling, GeometryOutsideTheClipIsDroppedAndTheClipItselfIsKept) {
    auto renderer = rendertest::MakeSoftware(200, 200);
    auto red = rendertest::SolidTexture(4, 4, {255, 0, 0, 255});
    const std::array<int, 3> indices{0, 1, 2};
    const auto triangle = [](Vector2 at) {
        return std::array<engine::RenderVertex, 3>{
            engine::RenderVertex{at, Vector2(0.0f, 0.0f), Color::White()},
            engine::RenderVertex{at + Vector2(30.0f, 0.0f), Vector2(1.0f, 0.0f), Color::White()},
            engine::RenderVertex{at + Vector2(0.0f, 30.0f), Vector2(0.0f, 1.0f), Color::White()}};
    };
    renderer->BeginFrame();
    renderer->Clear(Color::Black());
    renderer->PushClipRect(Rect(100.0f, 100.0f, 100.0f, 100.0f));
    renderer->DrawGeometry(red.get(), triangle({10.0f, 10.0f}), indices);
    // Read before Present(), so the draw call itself must have dropped the triangle before any
    // upload.
    EXPECT_EQ(renderer->UploadCount(), 0u);
    // Its corner is left of the clip but it reaches to x = 120, so it must be kept and cut at x =
    // 100.
    renderer->DrawGeometry(red.get(), triangle({90.0f, 110.0f}), indices);
    EXPECT_EQ(renderer->UploadCount(), 1u);
    // Dropping a draw leaves the clip stack as it was.
    EXPECT_EQ(renderer->ClipDepth(), 1u);
    EXPECT_EQ(renderer->CurrentClip(), Rect(100.0f, 100.0f, 100.0f, 100.0f));
    renderer->PopClipRect();
    renderer->Present();
    EXPECT_EQ(renderer->QuadsLastFrame(), 1u);
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({15.0f, 15.0f}), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({95.0f, 115.0f}), {0, 0, 0, 255})); // clipped part
    // 12 px right of and 5 px above the corner, so inside the triangle, and just past the clip's
    // edge.
    EXPECT_TRUE(Near(renderer->ReadCanvasPixel({102.0f, 115.0f}), {255, 0, 0, 255}));
}

TEST(NullRenderer, DrawsNothingAndHasNoFrameToSave) {
    engine::NullRenderer renderer;
    auto texture = rendertest::SolidTexture(4, 4, {255, 255, 255, 255});
    renderer.BeginFrame();
    renderer.Clear(Color::Red());
    renderer.DrawQuad(Quad::FromRect(Rect(0.0f, 0.0f, 8.0f, 8.0f)), texture.get(), kWholeUv, Color::White());
    EXPECT_EQ(renderer.DrawText("hello", engine::TextStyle{}, {0.0f, 0.0f}), Vector2());
    renderer.Present();
    EXPECT_EQ(renderer.FrameCount(), 1u);
    EXPECT_EQ(renderer.QuadsLastFrame(), 0u);
    EXPECT_EQ(renderer.UploadCount(), 0u);
    EXPECT_TRUE(renderer.ReadPixels().Empty());
    // Set up before SavePng() so that it can catch the error logged on failure.
    engine::LogCapture capture;
    EXPECT_FALSE(renderer.SavePng(rendertest::TempPath("null.png")));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

} // namespace

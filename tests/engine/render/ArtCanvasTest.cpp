/*
 * Checks that drawing by tiles gives exactly the same pixels as computing the distance for every
 * pixel. Each case pairs a shape function with a style function; the test draws that layer over an
 * opaque background in both modes, and draws the background once more alone. Comparing the first
 * two images finds differences, and comparing with the third shows that the layer was painted at
 * all.
 */
#include "engine/render/ArtCanvas.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Mathf.h"

namespace {

using engine::ArtCanvas;
using engine::ArtLayerStyle;
using engine::ArtPaint;
using engine::ArtShape;
using engine::Color;
using engine::Vector2;

// One layer drawn over a background, by tiles and with a distance per pixel.
struct ArtCase {
    const char* name;
    // Called anew for each drawing, so the tiled and the exact run start from equal, separate
    // shapes.
    ArtShape (*shape)();
    void (*style)(ArtLayerStyle& style);
};

ArtShape RoundedBox() {
    ArtShape shape;
    shape.kind = ArtShape::Kind::Box;
    shape.center = {60.0f, 50.0f};
    shape.size = {90.0f, 64.0f};
    shape.radius = 14.0f;
    return shape;
}

ArtShape Circle() {
    ArtShape shape;
    shape.kind = ArtShape::Kind::Ellipse;
    shape.center = {64.0f, 64.0f};
    shape.size = {41.5f, 41.5f};
    return shape;
}

ArtShape Oval() {
    ArtShape shape = Circle();
    shape.size = {50.0f, 22.0f};
    return shape;
}

ArtShape Ring() {
    ArtShape shape;
    shape.kind = ArtShape::Kind::Ring;
    shape.center = {64.0f, 64.0f};
    shape.radius = 40.0f;
    shape.width = 9.0f;
    return shape;
}

ArtShape Star() {
    // Concave: points in and out, so tiles sit inside, outside and across edges.
    ArtShape shape;
    shape.kind = ArtShape::Kind::Polygon;
    for (int i = 0; i < 10; ++i) {
        // 36 degrees per point in radians: even points lie at radius 58, odd ones at 24, so the
        // first tip is at (122, 64).
        const float angle = static_cast<float>(i) * 0.62831853f;
        const float radius = i % 2 == 0 ? 58.0f : 24.0f;
        shape.points.push_back(
            {64.0f + radius * engine::Mathf::Cos(angle), 64.0f + radius * engine::Mathf::Sin(angle)});
    }
    return shape;
}

ArtShape Stroke() {
    ArtShape shape;
    shape.kind = ArtShape::Kind::Segment;
    shape.points = {{10.0f, 20.0f}, {118.0f, 100.0f}};
    shape.width = 13.0f;
    return shape;
}

ArtPaint Gradient() {
    ArtPaint paint;
    paint.kind = ArtPaint::Kind::Linear;
    paint.from = {0.0f, 0.0f};
    paint.to = {128.0f, 128.0f};
    // The second stop is partly transparent, so the background shows through and blending counts
    // in the comparison too.
    paint.stops = {{0.0f, Color(1.0f, 0.8f, 0.1f, 1.0f)}, {1.0f, Color(0.2f, 0.1f, 0.9f, 0.7f)}};
    return paint;
}

void Plain(ArtLayerStyle&) {}
void Outlined(ArtLayerStyle& style) {
    style.fill = Gradient();
    style.outlineWidth = 6.0f;
    style.outline = ArtPaint::Solid(Color(0.1f, 0.1f, 0.1f, 1.0f));
}
void OutlineOnly(ArtLayerStyle& style) {
    style.hasFill = false;
    style.outlineWidth = 3.0f;
    style.outline = ArtPaint::Solid(Color(0.0f, 1.0f, 0.5f, 1.0f));
}
void Stretched(ArtLayerStyle& style) {
    // Rotated and scaled unevenly: the distance stretches more along one axis than the other.
    Outlined(style);
    // Set after Outlined, which supplies the gradient fill and the outline; the transform,
    // mirroring and opacity come on top.
    style.origin = {64.0f, 64.0f};
    style.rotationDegrees = 33.0f;
    style.scale = {1.6f, 0.45f};
    style.mirrorX = true;
    style.opacity = 0.8f;
}
void Erased(ArtLayerStyle& style) {
    // The blue fill set by the test stays in place; only erase and the outline width change.
    style.erase = true;
    style.outlineWidth = 4.0f;
}

class ArtCanvasTiles : public testing::TestWithParam<ArtCase> {};

TEST_P(ArtCanvasTiles, GiveExactlyThePixelsOfADistancePerPixel) {
    auto draw = [](bool everyPixel, bool layer) {
        ArtCanvas canvas(128, 128);
        canvas.SetEveryPixel(everyPixel);
        ArtShape background;
        background.kind = ArtShape::Kind::Box;
        background.center = {64.0f, 64.0f};
        background.size = {128.0f, 128.0f};
        ArtLayerStyle under;
        under.fill = ArtPaint::Solid(Color(0.9f, 0.3f, 0.3f, 1.0f));
        canvas.Draw(background, under);
        ArtLayerStyle style;
        style.fill = ArtPaint::Solid(Color(0.2f, 0.6f, 1.0f, 1.0f));
        // Runs after the blue default so that a style can replace it; Plain leaves it as it is.
        GetParam().style(style);
        if (layer) {
            canvas.Draw(GetParam().shape(), style);
        }
        return canvas.ToImage();
    };
    const engine::Image tiled = draw(false, true);
    const engine::Image exact = draw(true, true);
    const engine::Image under = draw(true, false);
    // Stops here on a size mismatch, since the loop uses one index for both images.
    ASSERT_EQ(tiled.pixels.size(), exact.pixels.size());
    int differing = 0;
    int painted = 0;
    for (std::size_t i = 0; i < exact.pixels.size(); ++i) {
        const engine::Rgba8 a = tiled.pixels[i];
        const engine::Rgba8 b = exact.pixels[i];
        // Adds 1 when at least one channel differs; there is no tolerance.
        differing += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
        const engine::Rgba8 c = under.pixels[i];
        painted += b.r != c.r || b.g != c.g || b.b != c.b || b.a != c.a;
    }
    EXPECT_EQ(differing, 0);
    // Without this a layer that painted nothing in either mode would pass the comparison.
    EXPECT_GT(painted, 200); // the layer did land
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArtCanvasTiles,
    testing::Values(ArtCase{"Box", RoundedBox, Plain}, ArtCase{"BoxOutlined", RoundedBox, Outlined},
                    ArtCase{"BoxStretched", RoundedBox, Stretched}, ArtCase{"Circle", Circle, Outlined},
                    ArtCase{"CircleErased", Circle, Erased}, ArtCase{"Oval", Oval, Stretched},
                    ArtCase{"Ring", Ring, OutlineOnly}, ArtCase{"RingStretched", Ring, Stretched},
                    ArtCase{"Star", Star, Outlined}, ArtCase{"StarStretched", Star, Stretched},
                    ArtCase{"StarErased", Star, Erased}, ArtCase{"Segment", Stroke, Plain},
                    ArtCase{"SegmentStretched", Stroke, Stretched}),
    [](const testing::TestParamInfo<ArtCase>& info) { return std::string(info.param.name); });

} // namespace

/*
 * Draws short texts with the software renderer and checks the pixels together with the text
 * cache's counters, then tests the cache and the font measuring on their own. The drawing tests
 * share a fixture that owns one renderer, so cache counts carry over between the frames of a test,
 * while gtest builds a new fixture for the next test. The measuring tests need no renderer: they
 * compare measured sizes with each other under changed styles, and with the surface rendered from
 * the same text.
 */
#include "engine/render/TextCache.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/render/Fonts.h"
#include "support/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::TextStyle;

// Takes a plain function pointer, so a lambda passed as the match must capture nothing.
int CountPixels(const engine::Image& image, bool (*match)(Rgba8)) {
    int count = 0;
    for (const Rgba8 pixel : image.pixels) {
        count += match(pixel) ? 1 : 0;
    }
    return count;
}

class TextDrawing : public testing::Test {
protected:
    std::unique_ptr<engine::SoftwareRenderer> renderer = rendertest::MakeSoftware(320, 96);

    // Every call is one whole frame, cleared to black first, so any colour in the returned image
    // comes from the text. The position is the middle of the 320 x 96 output.
    engine::Image Frame(const TextStyle& style, const char* text = "Hello 123") {
        renderer->BeginFrame();
        renderer->Clear(Color::Black());
        renderer->DrawText(text, style, {160.0f, 48.0f}, {0.5f, 0.5f});
        renderer->Present();
        return renderer->ReadPixels();
    }
};

TEST_F(TextDrawing, LettersAppearInTheStyleColourAndTheCacheHitsNextFrame) {
    TextStyle style;
    style.size = 40;
    style.color = Color(1.0f, 1.0f, 0.0f);
    const engine::Image first = Frame(style);
    // Smoothed glyph edges are darker than the style colour and fail the 240 limits, so this
    // counts solid interior only. 200 is a floor, not an exact count.
    EXPECT_GT(CountPixels(first, [](Rgba8 p) { return p.r > 240 && p.g > 240 && p.b < 20; }), 200);
    EXPECT_EQ(CountPixels(first, [](Rgba8 p) { return p.b > 40; }), 0); // no stray colour
    EXPECT_EQ(renderer->Texts().Misses(), 1u);
    EXPECT_EQ(renderer->Texts().Hits(), 0u);
    // Read after the first frame, so the upload that frame needed is already in the baseline.
    const std::uint64_t uploads = renderer->UploadCount();

    // A new colour is a tint of the same cached image: no new raster, no new upload.
    style.color = Color(0.0f, 1.0f, 1.0f);
    const engine::Image second = Frame(style);
    // The counters are running totals: misses still at 1 and hits up from 0 to 1 mean the second
    // frame reused the first one's entry.
    EXPECT_EQ(renderer->Texts().Misses(), 1u);
    EXPECT_EQ(renderer->Texts().Hits(), 1u);
    EXPECT_EQ(renderer->UploadCount(), uploads);
    EXPECT_GT(CountPixels(second, [](Rgba8 p) { return p.g > 240 && p.b > 240 && p.r < 20; }), 200);

    // Unlike colour, size changes the glyph shapes, so 41 after 40 needs an entry of its own.
    style.size = 41;
    Frame(style);
    EXPECT_EQ(renderer->Texts().Misses(), 2u);
}

TEST_F(TextDrawing, OutlineSurroundsTheFill) {
    TextStyle style;
    style.size = 48;
    style.face = engine::FontFace::Bold;
    style.color = Color::White();
    style.outlineWidth = 3;
    style.outlineColor = Color::Red();
    const engine::Image frame = Frame(style, "HI");
    // The two matches cannot overlap: white needs green and blue above 240, red needs them below
    // 30. Blends between fill and outline count in neither.
    EXPECT_GT(CountPixels(frame, [](Rgba8 p) { return p.r > 240 && p.g > 240 && p.b > 240; }), 150);
    EXPECT_GT(CountPixels(frame, [](Rgba8 p) { return p.r > 200 && p.g < 30 && p.b < 30; }), 150);
    // The block includes the outline on every side.
    const engine::Vector2 plain = engine::Fonts::Measure("HI", style);
    const engine::TextImage* image = renderer->Texts().Get("HI", style);
    ASSERT_NE(image, nullptr);
    // Measure leaves the outline out even though this style has one. A width of 3 on both sides
    // adds 6 to each axis.
    EXPECT_EQ(image->size.x, plain.x + 6.0f);
    EXPECT_EQ(image->size.y, plain.y + 6.0f);
}

TEST(TextCache, UnusedEntriesAreEvictedAfterTheirFrames) {
    engine::TextCache cache;
    cache.SetEvictAfterFrames(2);
    TextStyle style;
    ASSERT_NE(cache.Get("kept", style), nullptr);
    ASSERT_NE(cache.Get("dropped", style), nullptr);
    // "kept" is asked for after every EndFrame, so it never goes unused for long. "dropped" is
    // left alone for three frames, past the limit of 2.
    for (int frame = 0; frame < 3; ++frame) {
        cache.EndFrame();
        ASSERT_NE(cache.Get("kept", style), nullptr);
    }
    EXPECT_EQ(cache.Size(), 1u);
    const std::uint64_t misses = cache.Misses();
    // The returned image doesn't matter here; the extra miss shows that the entry had gone and was
    // made again.
    cache.Get("dropped", style);
    EXPECT_EQ(cache.Misses(), misses + 1);
    // Empty text gives null instead of an image, so callers must check before using the result.
    EXPECT_EQ(cache.Get("", style), nullptr);
}

TEST(Fonts, MeasureGrowsWithTextAndWrapsToWidth) {
    TextStyle style;
    style.size = 30;
    const engine::Vector2 short_ = engine::Fonts::Measure("ab", style);
    const engine::Vector2 long_ = engine::Fonts::Measure("abab", style);
    EXPECT_GT(short_.x, 0.0f);
    // Twice the letters should be about twice as wide; 1.5 leaves room for spacing and rounding.
    EXPECT_GT(long_.x, short_.x * 1.5f);
    style.wrapWidth = 120;
    const engine::Vector2 wrapped = engine::Fonts::Measure("one two three four five", style);
    EXPECT_LE(wrapped.x, 120.0f);
    // At least two lines high, less one pixel of tolerance, shows that the text broke instead of
    // merely being reported as narrow.
    EXPECT_GE(wrapped.y, 2.0f * static_cast<float>(engine::Fonts::LineHeight(style.face, style.size)) - 1.0f);
}

// Measured sizes are kept; a repeat with another size, face or wrap width must not answer the kept one.
TEST(Fonts, RepeatedMeasuresKeyOnEveryShapingField) {
    TextStyle style;
    style.size = 24;
    const std::string text = "one two three four five six";
    const engine::Vector2 first = engine::Fonts::Measure(text, style);
    EXPECT_EQ(engine::Fonts::Measure(text, style), first);
    // Each variant starts as a copy of the base style and changes one field, so a failure points
    // to that field.
    TextStyle larger = style;
    larger.size = 36;
    EXPECT_GT(engine::Fonts::Measure(text, larger).y, first.y);
    TextStyle bold = style;
    bold.face = engine::FontFace::Bold;
    EXPECT_GT(engine::Fonts::Measure(text, bold).x, first.x);
    TextStyle wrapped = style;
    wrapped.wrapWidth = 100;
    const engine::Vector2 narrow = engine::Fonts::Measure(text, wrapped);
    EXPECT_LE(narrow.x, 100.0f);
    EXPECT_GT(narrow.y, first.y);
    // Asking for the base style again, after three variants, shows that none of them replaced its
    // answer.
    EXPECT_EQ(engine::Fonts::Measure(text, style), first);
}

// One line is measured by the font's sizing, not by rendering: the box must be the one the
// rendering makes, or layouts would shift when a label is drawn.
TEST(Fonts, OneLineMeasuresTheBoxItsRenderingHas) {
    const struct {
        const char* text;
        int size;
        engine::FontFace face;
    } cases[] = {
        {"Score 20020", 28, engine::FontFace::Regular},
        {"Stage Clear!", 92, engine::FontFace::Bold},
        {"x2.5", 40, engine::FontFace::Bold},
        {"Jyg, quick brown fox", 17, engine::FontFace::Regular},
        {"  padded  ", 36, engine::FontFace::Regular},
        {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac", 44, engine::FontFace::Bold},
    };
    for (const auto& c : cases) {
        TextStyle style;
        style.size = c.size;
        style.face = c.face;
        SDL_Surface* rendered = engine::Fonts::RenderMask(c.text, style, 0);
        ASSERT_NE(rendered, nullptr) << c.text;
        const engine::Vector2 expected(static_cast<float>(rendered->w), static_cast<float>(rendered->h));
        // The surface must be freed here, and its size is copied out first because it can't be
        // read afterwards.
        SDL_FreeSurface(rendered);
        EXPECT_EQ(engine::Fonts::Measure(c.text, style), expected) << c.text;
    }
}

} // namespace

/*
 * Feeds JSON sprite descriptions to SpriteFactory and probes single pixels of what comes out. The
 * art tests go through Draw straight to an Image, the bad descriptions go through FromText to a
 * placeholder sprite, and the sample sheet goes through Assets with the registered loader. A
 * LogCapture has to be opened before the call it watches, since the tests judge the log as well as
 * the pixels. Probes refer to pixel centres, so At(12, y) samples x = 12.5.
 */
#include "engine/render/SpriteFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "support/RenderTestSupport.h"

namespace {

using engine::Image;
using engine::Rgba8;
using nlohmann::json;
using rendertest::Near;

// Rasterizes a description that must succeed without logging an error. The checks are EXPECT
// because ASSERT returns without a value and cannot be used in a function that returns an Image; a
// failed rasterization is recorded and an empty Image handed back.
Image Draw(const json& description) {
    engine::LogCapture capture;
    auto image = engine::SpriteFactory::Rasterize(description, "test");
    EXPECT_TRUE(image.has_value());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u)
        << (capture.Entries().empty() ? "" : capture.Entries()[0].text);
    return image ? *image : Image();
}

TEST(SpriteFactoryArt, LinearAndRadialGradientsRunFromStopToStop) {
    const Image linear = Draw(json::parse(R"({"size": [100, 10], "layers": [
        {"shape": "rect", "center": [50, 5], "size": [100, 10],
         "fill": {"type": "linear", "from": [0, 0], "to": [100, 0], "colors": ["#FF0000", "#0000FF"]}}]})"));
    EXPECT_TRUE(Near(linear.At(0, 5), {252, 0, 3, 255}, 2));
    EXPECT_TRUE(Near(linear.At(99, 5), {3, 0, 252, 255}, 2));
    // The centre of pixel 49 is at 49.5, so the blend is 0.495: red is 255 * 0.505 = 129 and blue
    // 255 * 0.495 = 126.
    EXPECT_TRUE(Near(linear.At(49, 5), {129, 0, 126, 255}, 2));

    const Image radial = Draw(json::parse(R"({"size": [64, 64], "layers": [
        {"shape": "rect", "center": [32, 32], "size": [64, 64],
         "fill": {"type": "radial", "center": [32, 32], "radius": 30,
                  "stops": [{"offset": 0, "color": "#FFFFFF"}, {"offset": 0.5, "color": "#00FF00"},
                            {"offset": 1, "color": "#000000"}]}}]})"));
    // 0.7 / 30 is 0.024 of the radius, or 0.047 of the way to the green stop at 0.5, so red and
    // blue have dropped to 255 * 0.953 = 243.
    EXPECT_TRUE(Near(radial.At(31, 31), {243, 255, 243, 255}, 2)); // 0.7 px out
    // The pixel's centre is nearer 14.5 px out, just short of the stop, so about 8 of red and blue
    // is left; hence the wider tolerance of 10.
    EXPECT_TRUE(Near(radial.At(46, 31), {0, 255, 0, 255}, 10));    // 15 px out: the middle stop
    EXPECT_TRUE(Near(radial.At(63, 31), {0, 0, 0, 255}, 2));       // past the radius: the last stop
}

TEST(SpriteFactoryArt, OutlineIsCentredOnTheEdgeAndEdgesAreSmoothed) {
    const Image image = Draw(json::parse(R"({"size": [100, 100], "layers": [
        {"shape": "circle", "center": [50, 50], "radius": 40, "fill": "#FFFF00",
         "outline": {"width": 8, "color": "#0000FF"}}]})"));
    // Half of the 8 px stroke lies on each side of the radius of 40, so blue covers 36 to 44 px
    // from the centre and the fill shows inside that.
    EXPECT_TRUE(Near(image.At(50, 50), {255, 255, 0, 255}, 0));
    EXPECT_TRUE(Near(image.At(50, 12), {0, 0, 255, 255}, 0)); // 37.5 px from the centre: inside the stroke
    EXPECT_TRUE(Near(image.At(50, 88), {0, 0, 255, 255}, 0));
    EXPECT_EQ(image.At(50, 4).a, 0); // 45.5 px: past the stroke's outer edge at 44
    EXPECT_EQ(image.At(2, 2).a, 0);
    // The outer edge is anti-aliased: some pixels there are partly covered.
    int partial = 0;
    for (int x = 0; x < 100; ++x) {
        for (int y = 0; y < 100; ++y) {
            const int alpha = image.At(x, y).a;
            // The limits 20 and 235 drop pixels that are almost clear or almost solid. Where fill
            // meets stroke both are opaque, so what counts is the outer rim, about 276 px around
            // at radius 44, which leaves ample room above 100.
            partial += alpha > 20 && alpha < 235 ? 1 : 0;
        }
    }
    EXPECT_GT(partial, 100);
}

TEST(SpriteFactoryArt, LayerTransformsRotateMirrorAndErase) {
    const Image image = Draw(json::parse(R"({"size": [100, 100], "layers": [
        {"shape": "rect", "center": [50, 50], "size": [10, 60], "rotation": 90, "fill": "#FF0000"},
        {"shape": "circle", "center": [15, 85], "radius": 8, "fill": "#00FF00", "mirrorX": true},
        {"shape": "circle", "center": [50, 50], "radius": 3, "fill": "#000000", "blend": "erase"},
        {"shape": "star", "center": [50, 15], "points": 5, "radius": 12, "innerRadius": 5, "fill": "#0000FF",
         "offset": [0, -2], "scale": 0.5}]})"));
    EXPECT_TRUE(Near(image.At(25, 50), {255, 0, 0, 255}, 0)); // turned a quarter: now wide
    EXPECT_TRUE(Near(image.At(75, 50), {255, 0, 0, 255}, 0));
    // Unturned, the 10 x 60 bar would span y from 20 to 80 and cover this pixel; turned, it spans
    // x from 20 to 80 and y from 45 to 55.
    EXPECT_EQ(image.At(50, 75).a, 0);
    EXPECT_TRUE(Near(image.At(15, 85), {0, 255, 0, 255}, 0));
    // Mirroring maps x to 100 - x, so the copy is centred on 85, and the centre of pixel 84 (84.5)
    // matches that of pixel 15 (15.5).
    EXPECT_TRUE(Near(image.At(84, 85), {0, 255, 0, 255}, 0)); // the mirrored copy
    // Layers apply in order: the erase circle has to follow the red bar to cut a hole in it.
    EXPECT_EQ(image.At(50, 50).a, 0);                         // erased
    EXPECT_TRUE(Near(image.At(50, 13), {0, 0, 255, 255}, 0)); // star at half size, moved down 2 px
    // At half scale the radius of 12 becomes 6, so the tip ends at 13 + 6 = 19, just under this
    // row.
    EXPECT_EQ(image.At(50, 20).a, 0);                         // its full-size tip would reach 27
}

TEST(SpriteFactoryArt, GlyphDrawsLettersWithAnOutlineAroundThem) {
    const Image image = Draw(json::parse(R"({"size": [80, 80], "layers": [
        {"shape": "glyph", "text": "H", "fontSize": 60, "bold": true, "center": [40, 40], "fill": "#FFFFFF",
         "outline": {"width": 3, "color": "#FF0000"}}]})"));
    int white = 0;
    int red = 0;
    for (const Rgba8 pixel : image.pixels) {
        // Pixels are counted, not probed, because the exact letter shape depends on the font.
        // Blends of fill and outline have a middling green and fall into neither count.
        white += pixel.a == 255 && pixel.r > 240 && pixel.g > 240 ? 1 : 0;
        red += pixel.a > 200 && pixel.r > 200 && pixel.g < 40 ? 1 : 0;
    }
    EXPECT_GT(white, 300);
    EXPECT_GT(red, 150);
    EXPECT_EQ(image.At(0, 0).a, 0);
}

// One broken description. The label becomes part of the test's name, so it must be unique and hold
// only letters, digits or underscores; field is a piece of text the log line must contain, either
// a path such as layers[1].radius or part of the message.
struct BadCase {
    const char* label;
    const char* text;
    const char* field;
};

class SpriteFactoryBadDescription : public testing::TestWithParam<BadCase> {};

// A bad description still yields a usable sprite, so the failure shows as magenta on screen and as
// one log line with the address and the field.
TEST_P(SpriteFactoryBadDescription, LogsOneLineNamingTheFieldAndGivesMagenta) {
    engine::LogCapture capture;
    auto sprite = engine::SpriteFactory::FromText(GetParam().text, "art/broken");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsPlaceholder());
    const Image pixels = sprite->GetTexture()->ToImage();
    EXPECT_EQ(pixels.At(pixels.width / 2, pixels.height / 2), (Rgba8{255, 0, 255, 255}));
    // ASSERT, because the lines below index the first entry. Exactly one entry also means that a
    // fault does not set off follow-up messages.
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
    EXPECT_NE(capture.Entries()[0].text.find("art/broken"), std::string::npos) << capture.Entries()[0].text;
    EXPECT_NE(capture.Entries()[0].text.find(GetParam().field), std::string::npos)
        << capture.Entries()[0].text;
}

// Each case breaks one thing. RadiusNotANumber puts a valid layer first so that the index in the
// path is tested too. The border's 5 + 5 exceeds the width of 8. 3e9 fits a float but not a 32-bit
// int, 1e39 fits neither, and 4294967301 is 2^32 + 5, which would wrap to a plausible 5 points.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteFactoryBadDescription,
    testing::Values(
        BadCase{"NotJson", "{\"size\": [4, 4], ", "not valid JSON"},
        BadCase{"MissingSize",
                R"({"layers": [{"shape": "circle", "center": [1, 1], "radius": 1, "fill": "#fff"}]})",
                "size is missing"},
        BadCase{"RadiusNotANumber", R"({"size": [8, 8], "layers": [
            {"shape": "rect", "center": [4, 4], "size": [8, 8], "fill": "#FFFFFF"},
            {"shape": "circle", "center": [4, 4], "radius": "big", "fill": "#FFFFFF"}]})",
                "layers[1].radius"},
        BadCase{"UnknownShape", R"({"size": [8, 8], "layers": [{"shape": "blob", "fill": "#FFFFFF"}]})",
                "layers[0].shape"},
        BadCase{"BadColour", R"({"size": [8, 8], "layers": [
            {"shape": "circle", "center": [4, 4], "radius": 2, "fill": "#12"}]})",
                "layers[0].fill"},
        BadCase{"GradientWithoutColours", R"({"size": [8, 8], "layers": [
            {"shape": "circle", "center": [4, 4], "radius": 2, "fill": {"type": "linear", "from": [0, 0], "to": [8, 0]}}]})",
                "layers[0].fill.colors"},
        BadCase{"NoFillNorOutline",
                R"({"size": [8, 8], "layers": [{"shape": "circle", "center": [4, 4], "radius": 2}]})",
                "layers[0].fill"},
        BadCase{"OutlineWithoutWidth", R"({"size": [8, 8], "layers": [
            {"shape": "circle", "center": [4, 4], "radius": 2, "outline": {"color": "#000000"}}]})",
                "layers[0].outline.width"},
        BadCase{"BorderTooWide", R"({"size": [8, 8], "border": [5, 0, 5, 0], "layers": [
            {"shape": "circle", "center": [4, 4], "radius": 2, "fill": "#000000"}]})",
                "border"},
        // Huge numbers are refused before any conversion to int or float.
        BadCase{"HugeSize", R"({"size": [3e9, 8], "layers": []})", "size should be from 1"},
        BadCase{"SizeBeyondFloat", R"({"size": [1e39, 8], "layers": []})", "size[0] is out of range"},
        BadCase{"NegativeHugeSize", R"({"size": [8, -1e30], "layers": []})", "size should be from 1"},
        BadCase{"StarPointsThatWouldWrap", R"({"size": [8, 8], "layers": [
            {"shape": "star", "center": [4, 4], "points": 4294967301, "radius": 3, "innerRadius": 1, "fill": "#000000"}]})",
                "layers[0].points"},
        BadCase{"HugeFontSize", R"({"size": [8, 8], "layers": [
            {"shape": "glyph", "text": "A", "fontSize": 1e12, "center": [4, 4], "fill": "#000000"}]})",
                "layers[0].fontSize should be at most"},
        BadCase{"HugeOutline", R"({"size": [8, 8], "layers": [
            {"shape": "circle", "center": [4, 4], "radius": 2, "outline": {"width": 3e9, "color": "#000000"}}]})",
                "layers[0].outline.width should be at most"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.label); });

// The shipped sample sheet, loaded through the catalogue like the game loads it.
class SpriteFactorySampleSheet : public testing::Test {
protected:
    // A fatal failure in here keeps the test body from running. The names are listed again in
    // EverySampleBuildsWithoutPlaceholderOrLog: one added only here is never checked there, one
    // added only there has no address to load.
    void SetUp() override {
        engine::Assets::SetLatencyFrames(0);
        engine::SpriteFactory::RegisterLoader();
        for (const char* name :
             {"coin", "card_frame", "slime", "bat", "player", "heart", "button", "background_tile"}) {
            ASSERT_TRUE(engine::Assets::AddFile(std::string("art/") + name, "sprite",
                                                std::string("art/") + name + ".json"));
        }
    }
    // Blocks until the load ends. A failure is recorded with its error text and turned into null,
    // so callers assert on the pointer before using it.
    std::shared_ptr<engine::Sprite> Load(const std::string& address) {
        auto sprite = engine::Assets::WaitForCompletion<engine::Sprite>(address);
        EXPECT_TRUE(sprite.Ok()) << sprite.ErrorText();
        return sprite.Ok() ? sprite.Value() : nullptr;
    }
};

TEST_F(SpriteFactorySampleSheet, EverySampleBuildsWithoutPlaceholderOrLog) {
    engine::LogCapture capture;
    for (const char* name :
         {"coin", "card_frame", "slime", "bat", "player", "heart", "button", "background_tile"}) {
        auto sprite = Load(std::string("art/") + name);
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_FALSE(sprite->IsPlaceholder()) << name;
        EXPECT_EQ(sprite->Address(), std::string("art/") + name);
        // Something is drawn and something is left clear (except the full tile).
        const Image image = sprite->GetTexture()->ToImage();
        int opaque = 0;
        for (const Rgba8 pixel : image.pixels) {
            opaque += pixel.a == 255 ? 1 : 0;
        }
        // More than a fifth must be fully opaque: over 2000 pixels for a 100 x 100 image.
        EXPECT_GT(opaque, static_cast<int>(image.pixels.size()) / 5) << name;
    }
    EXPECT_EQ(capture.Entries().size(), 0u) << (capture.Entries().empty() ? "" : capture.Entries()[0].text);
}

// These numbers are tied to the shipped art: changing the colours or layout of either description
// means updating them.
TEST_F(SpriteFactorySampleSheet, CoinAndCardProbes) {
    auto coin = Load("art/coin");
    ASSERT_NE(coin, nullptr);
    const Image coinImage = coin->GetTexture()->ToImage();
    // Gold body between the ring and the glyph: the radial gradient at 44 px from its centre.
    EXPECT_TRUE(Near(coinImage.At(94, 64), {241, 189, 63, 255}, 3));
    EXPECT_TRUE(Near(coinImage.At(64, 6), {0x8A, 0x5A, 0x0B, 255}, 2)); // the outline
    EXPECT_EQ(coinImage.At(64, 0).a, 0);
    EXPECT_EQ(coinImage.At(2, 2).a, 0);

    auto card = Load("art/card_frame");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Border(), engine::Vector4(40.0f, 40.0f, 40.0f, 40.0f));
    const Image cardImage = card->GetTexture()->ToImage();
    // Rows count upwards from the bottom, so 308 is near the top edge and 12 near the bottom.
    EXPECT_TRUE(Near(cardImage.At(120, 308), {250, 239, 214, 255}, 2)); // near the gradient's top colour
    EXPECT_TRUE(Near(cardImage.At(120, 12), {221, 199, 152, 255}, 2));  // near its bottom colour
}

TEST_F(SpriteFactorySampleSheet, MissingFileFailsTheLoad) {
    // Registering a path succeeds without the file being there; the error comes with the load.
    ASSERT_TRUE(engine::Assets::AddFile("art/nowhere", "sprite", "art/nowhere.json"));
    engine::LogCapture capture;
    auto result = engine::Assets::WaitForCompletion<engine::Sprite>("art/nowhere");
    // Unlike a broken description, which gives a placeholder, an absent file makes the result
    // itself fail.
    EXPECT_FALSE(result.Ok());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

} // namespace

/*
 * Checks how colours are parsed from hex text, converted to and from 8-bit channels, and combined
 * channel by channel. Parsing yields an optional, and the tests pair it with a log capture: valid
 * text must stay silent, while bad text must give no value and one error. Most results are
 * compared exactly, so the chosen inputs also pin down rounding and clamping.
 */
#include "engine/math/Color.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::LogCapture;
using engine::LogLevel;
using engine::Rgba8;

TEST(Color, ParsesHexWithAndWithoutAlpha) {
    struct Case {
        const char* text;
        Rgba8 expected;
    };
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},
        {"#ff800080", {255, 128, 0, 128}},
        {"#00000000", {0, 0, 0, 0}},
        {"#1a2B3c", {26, 43, 60, 255}},
    };
    // One capture spans the whole loop, so a log line from whichever valid input fails the final
    // check.
    LogCapture capture;
    for (const Case& c : cases) {
        std::optional<Color> parsed = Color::ParseHex(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        // Six digits imply alpha 255; in "#ff800080" the last pair, 0x80, gives alpha 128.
        EXPECT_EQ(parsed->ToRgba8(), c.expected) << c.text;
    }
    EXPECT_EQ(Color::ParseHex("#FFFFFF"), Color::White());
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(Color, BadHexLogsOneErrorAndAnswersNothing) {
    const char* inputs[] = {"",         "#",           "FF8000",  "FF8000FF", "#FF800",
                            "#FF8000F", "#FF80001234", "#GG0000", "#12 456",  "#-12345"};
    for (const char* input : inputs) {
        // A fresh capture per input keeps the count at one error for this text alone.
        LogCapture capture;
        EXPECT_FALSE(Color::ParseHex(input).has_value()) << input;
        EXPECT_EQ(capture.Count(LogLevel::Error, "Color"), 1u) << input;
    }
}

TEST(Color, EightBitChannelsRoundTripAndPackingRoundsAndClamps) {
    for (int value = 0; value < 256; ++value) {
        auto channel = static_cast<std::uint8_t>(value);
        Rgba8 packed{channel, channel, channel, channel};
        EXPECT_EQ(Color::FromRgba8(packed).ToRgba8(), packed) << value;
    }
    // Scaled by 255 the channels are 127.5, 127.49 and 127.51, which round to 128, 127 and 128.
    EXPECT_EQ(Color(0.5f, 127.49f / 255.0f, 127.51f / 255.0f, 1.0f).ToRgba8(), (Rgba8{128, 127, 128, 255}));
    // Out-of-range channels clamp to 0 and 255. 1/510 scales to 0.5 and must become 1, so halves
    // go up here, not to the even neighbour 0.
    EXPECT_EQ(Color(-1.0f, 2.0f, 1.0f / 510.0f, 0.0f).ToRgba8(), (Rgba8{0, 255, 1, 0}));
    EXPECT_EQ(Color::FromRgba8(255, 0, 0), Color::Red());
}

TEST(Color, LerpAndOperatorsWorkPerChannel) {
    Color from(0.0f, 0.5f, 1.0f, 1.0f);
    Color to(1.0f, 0.5f, 0.0f, 0.0f);
    EXPECT_EQ(Color::Lerp(from, to, 0.25f), Color(0.25f, 0.5f, 0.75f, 0.75f));
    EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
    // Unclamped t = -1 steps backwards: red is 0 - 1 = -1 and blue is 1 + 1 = 2, so a Color may
    // hold values outside 0..1.
    EXPECT_EQ(Color::LerpUnclamped(from, to, -1.0f), Color(-1.0f, 0.5f, 2.0f, 2.0f));
    EXPECT_EQ(Color(0.5f, 0.5f, 1.0f, 1.0f) * Color(0.5f, 1.0f, 0.25f, 0.5f),
              Color(0.25f, 0.5f, 0.25f, 0.5f));
    // Scaling by a number includes alpha.
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ(Color(), Color::Clear());
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
}

} // namespace

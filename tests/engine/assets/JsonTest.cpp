/*
 * Covers the JSON helpers for text, files and single numbers. Text and file reads answer an empty
 * optional and log one error naming the source, while Dump replaces invalid UTF-8 instead of
 * throwing. IntegerIn and FloatIn check a value's stored type and range before converting, so a
 * refusal is an empty optional and not a wrapped or infinite number.
 */
#include "engine/assets/Json.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;
using engine::LogCapture;
using engine::LogLevel;

TEST(Json, DumpOfInvalidUtf8WritesReplacementCharactersInsteadOfThrowing) {
    // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is a plain "(" and cannot continue it; 0xFF
    // is not valid anywhere. So each bad byte becomes U+FFFD and the bracket survives.
    nlohmann::ordered_json value{{"name", std::string("bad \xC3\x28 byte \xFF")}};
    std::string text;
    // nlohmann's own dump throws on invalid UTF-8 by default, which would lose a save over one bad
    // name.
    EXPECT_NO_THROW(text = Json::Dump(value));
    EXPECT_EQ(text, "{\"name\":\"bad \xEF\xBF\xBD( byte \xEF\xBF\xBD\"}");
    // The written text reads back.
    EXPECT_TRUE(Json::ParseOrdered(text, "round trip").has_value());
    EXPECT_NO_THROW(text = Json::Dump(nlohmann::json(value), 2));
}

TEST(Json, ParseErrorLogsOneLineNamingWhatWasReadAndAnswersEmpty) {
    LogCapture capture;
    EXPECT_FALSE(Json::Parse("{\"a\": ", "save file slot 1").has_value());
    EXPECT_FALSE(Json::ParseOrdered("not json", "remote defaults").has_value());
    // The total is checked as well as the two names, so an extra line from either parse would fail
    // here.
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "save file slot 1"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "remote defaults"), 1u);
}

TEST(Json, OrderedFileWriteKeepsKeyOrderAndReadsBack) {
    enginetest::TempFolder folder;
    nlohmann::ordered_json value;
    // zeta goes in before alpha on purpose: a sorted nlohmann::json would put alpha first, and the
    // key check below would catch it.
    value["zeta"] = 1;
    value["alpha"] = {{"inner", true}};
    // The test does not create the nested folder, so the write has to make it.
    const auto file = folder.Path() / "nested" / "save.json";
    ASSERT_TRUE(Json::WriteFileAtomic(file, value));
    auto back = Json::ReadOrderedFile(file);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->begin().key(), "zeta");
    EXPECT_EQ(*back, value);

    LogCapture capture;
    EXPECT_FALSE(Json::ReadFile(folder.Path() / "absent.json").has_value());
    EXPECT_EQ(capture.Count(LogLevel::Error, "absent.json"), 1u);
    EXPECT_EQ(capture.Entries().size(), 1u);
}

} // namespace

namespace {

TEST(JsonIntegerIn, RefusesWhatIsNotAnIntegerInRangeInsteadOfWrapping) {
    using nlohmann::json;
    // One value is read both as int and as an 8-bit unsigned, so the rows sit on both sides of
    // each type's limits: 255 fits the byte and 256 does not. 3.0 is refused although it is whole,
    // because it is stored as a float.
    const struct {
        json value;
        std::optional<int> asInt;
        std::optional<std::uint8_t> asByte;
    } cases[] = {
        {json(7), 7, 7},
        {json(-1), -1, std::nullopt},
        {json(255u), 255, 255},
        {json(256), 256, std::nullopt},
        {json(4294967297u), std::nullopt, std::nullopt},
        {json(2147483647), 2147483647, std::nullopt},
        {json(2147483648u), std::nullopt, std::nullopt},
        {json(-2147483648LL), std::numeric_limits<int>::min(), std::nullopt},
        {json(-2147483649LL), std::nullopt, std::nullopt},
        {json(18446744073709551615u), std::nullopt, std::nullopt},
        {json(3.0), std::nullopt, std::nullopt},
        {json("3"), std::nullopt, std::nullopt},
        {json(nullptr), std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::Json::IntegerIn<int>(c.value), c.asInt) << c.value.dump();
        EXPECT_EQ(engine::Json::IntegerIn<std::uint8_t>(c.value), c.asByte) << c.value.dump();
    }
    // Explicit bounds are inclusive: with 1 to 4, both 5 and 0 are refused and 4 is taken, here
    // from an unsigned value.
    EXPECT_EQ(engine::Json::IntegerIn<int>(json(5), 1, 4), std::nullopt);
    EXPECT_EQ(engine::Json::IntegerIn<int>(json(0), 1, 4), std::nullopt);
    EXPECT_EQ(engine::Json::IntegerIn<int>(json(4u), 1, 4), 4);
    const nlohmann::ordered_json ordered = 12;
    EXPECT_EQ(engine::Json::IntegerIn<std::int64_t>(ordered), 12);
}

TEST(JsonFloatIn, RefusesNumbersAFloatCannotHold) {
    using nlohmann::json;
    // A double holds the largest float exactly, so these rows test the very edge; 1e39 lies beyond
    // it and would turn into infinity if cast.
    const double largest = static_cast<double>(std::numeric_limits<float>::max());
    const struct {
        json value;
        std::optional<float> expected;
    } cases[] = {
        {json(0.25), 0.25f},
        {json(-3), -3.0f},
        {json(7u), 7.0f},
        {json(largest), std::numeric_limits<float>::max()},
        {json(-largest), -std::numeric_limits<float>::max()},
        {json(1e39), std::nullopt},
        {json(-1e300), std::nullopt},
        {json("1.5"), std::nullopt},
        {json(nullptr), std::nullopt},
        {json::array({1.0}), std::nullopt},
    };
    for (const auto& c : cases) {
        // Exact comparison works because the accepted values, such as 0.25 and 2.5, have exact
        // float forms.
        EXPECT_EQ(engine::Json::FloatIn(c.value), c.expected) << c.value.dump();
    }
    EXPECT_EQ(engine::Json::FloatIn(nlohmann::ordered_json(2.5)), 2.5f);
}

} // namespace

#include "engine/assets/Json.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::Json;
using engine::LogCapture;
using engine::LogLevel;

TEST(Json, DumpOfInvalidUtf8WritesReplacementCharactersInsteadOfThrowing) {
    nlohmann::ordered_json value{{"name", std::string("bad \xC3\x28 byte \xFF")}};
    std::string text;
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
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "save file slot 1"), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, "remote defaults"), 1u);
}

TEST(Json, OrderedFileWriteKeepsKeyOrderAndReadsBack) {
    enginetest::TempFolder folder;
    nlohmann::ordered_json value;
    value["zeta"] = 1;
    value["alpha"] = {{"inner", true}};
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

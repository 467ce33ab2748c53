/*
 * Tests that AnalyticsNumbers writes and reads numbers in one fixed form, whatever locale the
 * process uses. The parsers return an empty optional unless the text as a whole is one number in
 * range.
 */
#include "framework/analytics/AnalyticsNumbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <locale>
#include <string>

namespace {

using KestrelFramework::Fw::AnalyticsNumbers;

TEST(AnalyticsNumbers, FloatsUseTheGeneralFormWithSevenSignificantDigits) {
    EXPECT_EQ(AnalyticsNumbers::Format(30.0f), "30");
    EXPECT_EQ(AnalyticsNumbers::Format(1.5f), "1.5");
    EXPECT_EQ(AnalyticsNumbers::Format(0.1f), "0.1");
    // Seven digits cover the integer part alone, so the fraction is rounded away and no exponent
    // is needed.
    EXPECT_EQ(AnalyticsNumbers::Format(1234567.8f), "1234568");
    EXPECT_EQ(AnalyticsNumbers::Format(std::int64_t{-42}), "-42");
    EXPECT_EQ(AnalyticsNumbers::Format(0.1), "0.1");
}

// A decimal-comma punctuation, installed as the process's global locale.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream using this locale would write 1234.5 as 1.234,5.
    std::string do_grouping() const override { return "\3"; }
};

// A machine whose locale writes a decimal comma still gets the invariant form both ways.
TEST(AnalyticsNumbers, TheMachinesLocaleChangesNothing) {
    // The new locale takes ownership of the facet, so nothing here deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string written = AnalyticsNumbers::Format(1234.5f);
    const auto read = AnalyticsNumbers::ParseDouble("2.5");
    // Restored before the expectations, so later tests do not inherit the comma.
    std::locale::global(previous);
    EXPECT_EQ(written, "1234.5");
    EXPECT_EQ(read, 2.5);
}

TEST(AnalyticsNumbers, ParsingTakesOnlyAWholeInvariantNumber) {
    // Spaces around the number are accepted, unlike the trailing letters below.
    EXPECT_EQ(AnalyticsNumbers::ParseInt64(" 17 "), 17);
    EXPECT_EQ(AnalyticsNumbers::ParseInt64("+3"), 3);
    EXPECT_EQ(AnalyticsNumbers::ParseInt64("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // One above the largest value gives no result instead of a clamped one.
    EXPECT_EQ(AnalyticsNumbers::ParseInt64("9223372036854775808"), std::nullopt) << "overflow";
    EXPECT_EQ(AnalyticsNumbers::ParseInt64("12abc"), std::nullopt);
    EXPECT_EQ(AnalyticsNumbers::ParseInt64(""), std::nullopt);
    EXPECT_EQ(AnalyticsNumbers::ParseDouble("-0.125"), -0.125);
    EXPECT_EQ(AnalyticsNumbers::ParseDouble("1e3"), 1000.0);
    EXPECT_EQ(AnalyticsNumbers::ParseDouble("1,5"), std::nullopt);
}

} // namespace

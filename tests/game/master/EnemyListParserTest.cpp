/*
 * Checks how EnemyListParser::Parse expands comma-separated id:count text into a flat vector that
 * repeats an id as often as its count says. The parameterised cases pair a text with the expected
 * ids and demand an empty log, so entries that cannot be read are dropped silently. The separate
 * tests cover a count above the cap, which does log, and the capacity passed as second argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/master/EnemyListParser.h"

using Orrin::Game::EnemyListParser;

namespace {

struct ParseCase {
    std::string text;
    std::vector<int> ids;
};

class EnemyListParserCases : public testing::TestWithParam<ParseCase> {};

TEST_P(EnemyListParserCases, ReadsEntriesInOrderAndSkipsWhatItCannotRead) {
    engine::LogCapture capture;
    EXPECT_EQ(EnemyListParser::Parse(GetParam().text, 20), GetParam().ids);
    EXPECT_TRUE(capture.Entries().empty());
}

// A third part is ignored ("1:2:9" gives 1 twice), and whitespace around numbers is accepted.
// 2147483648 is one past the largest int, so its entry is dropped, while -2147483648 just fits and
// is kept.
INSTANTIATE_TEST_SUITE_P(Texts, EnemyListParserCases,
                         testing::Values(ParseCase{"3:2,5:1", {3, 3, 5}}, ParseCase{"3:2,,5:1", {3, 3, 5}},
                                         ParseCase{"7,5:1", {5}}, ParseCase{"x:2,4:y", {}},
                                         ParseCase{"2:0", {}}, ParseCase{"1:2:9", {1, 1}},
                                         ParseCase{" 4 : 2 ", {4, 4}}, ParseCase{"9:-1", {}},
                                         ParseCase{"", {}}, ParseCase{",", {}}, ParseCase{"+6:+2", {6, 6}},
                                         ParseCase{"-3:1", {-3}}, ParseCase{"1:2x", {}},
                                         ParseCase{"1:--2", {}}, ParseCase{"1:", {}}, ParseCase{":3", {}},
                                         ParseCase{"1:3000000000", {}}, ParseCase{"2147483648:1", {}},
                                         ParseCase{"-2147483648:1", {-2147483648}},
                                         ParseCase{"\t8:\t1\n", {8}}));

TEST(EnemyListParser, CapsAHugeCountWithOneLogLine) {
    engine::LogCapture capture;
    const std::vector<int> ids = EnemyListParser::Parse("1:2000000000,2:1", 20);
    // The extra one is the id 2 from the second entry: capping an entry does not end the parse.
    ASSERT_EQ(ids.size(), static_cast<std::size_t>(EnemyListParser::MaxCountPerEntry) + 1u);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids[998], 1);
    EXPECT_EQ(ids.back(), 2);
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "2000000000"), 1u);
}

TEST(EnemyListParser, KeepsACountOfExactlyTheCapSilently) {
    engine::LogCapture capture;
    EXPECT_EQ(EnemyListParser::Parse("5:999", 0).size(), 999u);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(EnemyListParser, ReservesTheRequestedCapacity) {
    EXPECT_GE(EnemyListParser::Parse("", 20).capacity(), 20u);
    EXPECT_GE(EnemyListParser::Parse("1:1", 64).capacity(), 64u);
    EXPECT_TRUE(EnemyListParser::Parse("1:1", -5) == std::vector<int>{1});
}

} // namespace

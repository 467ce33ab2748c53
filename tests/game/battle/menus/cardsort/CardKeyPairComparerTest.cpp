/*
 * Pins down the order CardKeyPairComparer gives to keys made of two 32-bit numbers: the first item
 * decides, the second breaks a tie, and the flag passed to the constructor turns the result round
 * for both. One suite calls Compare and expects exactly -1, 0 or 1. A second hands the comparer to
 * std::sort, which uses it as a less-than predicate, and the last test does the same with keys at
 * the ends of the range. Together they tie the two ways of calling the comparer to one order.
 */
#include "game/battle/menus/cardsort/CardKeyPairComparer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace Orrin::Game::Quillon::Battle {
namespace {

using Key = CardKeyPairComparer::Key;
// With these ends of the range a difference no longer fits 32 bits: Max - (-1) is 2147483648, one
// more than the type holds, and Min - 1 falls out at the other end.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

struct CompareCase {
    const char* name;
    Key x;
    Key y;
    bool ascending;
    std::int32_t expected;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name when a
// check fails.
void PrintTo(const CompareCase& c, std::ostream* os) {
    *os << c.name;
}

class CardKeyPairComparerCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(CardKeyPairComparerCompare, AnswersTheSignOfTheDecidingItems) {
    const CompareCase& c = GetParam();
    // The match is exact, not by sign: {3, 1} against {1, 9} has to give 1, not the level
    // difference 2.
    EXPECT_EQ(CardKeyPairComparer(c.ascending).Compare(c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CardKeyPairComparerCompare,
                         testing::Values(CompareCase{"LevelDecides", {3, 1}, {1, 9}, true, 1},
                                         CompareCase{"LevelDecidesFalling", {3, 1}, {1, 9}, false, -1},
                                         CompareCase{"IdBreaksATie", {2, 3}, {2, 5}, true, -1},
                                         CompareCase{"IdBreaksATieFalling", {2, 3}, {2, 5}, false, 1},
                                         CompareCase{"SameCardIsEqual", {2, 5}, {2, 5}, true, 0},
                                         CompareCase{"SameCardIsEqualFalling", {2, 5}, {2, 5}, false, 0},
                                         // A plain 32-bit difference would wrap and give the wrong sign here.
                                         CompareCase{
                                             "FarApartLevelsKeepTheirSign", {Max, 0}, {-1, 0}, true, 1},
                                         CompareCase{"FarApartIdsKeepTheirSign", {1, Min}, {1, 1}, true, -1},
                                         CompareCase{"FarApartIdsFalling", {1, Min}, {1, 1}, false, 1},
                                         CompareCase{"ExtremesFalling", {Min, 0}, {Max, 0}, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SortCase {
    const char* name;
    bool ascending;
    std::vector<Key> expected;
};
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class CardKeyPairComparerSort : public testing::TestWithParam<SortCase> {};

TEST_P(CardKeyPairComparerSort, OrdersCellsByLevelThenIdInOneDirection) {
    // The card with the highest id has the lowest level, so a sort by id alone would put {1, 9}
    // last; the two cards of level 2 need the id to settle their order.
    std::vector<Key> cells{{2, 5}, {1, 9}, {2, 3}};
    std::sort(cells.begin(), cells.end(), CardKeyPairComparer(GetParam().ascending));
    EXPECT_EQ(cells, GetParam().expected);
}

// Falling order is the exact reverse of rising order, ids included: {2, 5} comes before {2, 3}.
INSTANTIATE_TEST_SUITE_P(Cases, CardKeyPairComparerSort,
                         testing::Values(SortCase{"Ascending", true, {{1, 9}, {2, 3}, {2, 5}}},
                                         SortCase{"Descending", false, {{2, 5}, {2, 3}, {1, 9}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keys at the ends of the range: a comparison by difference would call Max above Min's neighbours
// the wrong way round and leave the list out of order.
TEST(CardKeyPairComparer, SortsKeysAtTheEndsOfTheRangeInBothDirections) {
    // Two keys share level 0 and have the extreme ids, so the tie-break meets the full range as
    // well as the level does.
    const std::vector<Key> cells{{Max, 1}, {Min, 1}, {0, Max}, {0, Min}, {-1, 0}};
    std::vector<Key> rising = cells;
    std::sort(rising.begin(), rising.end(), CardKeyPairComparer(true));
    EXPECT_EQ(rising, (std::vector<Key>{{Min, 1}, {-1, 0}, {0, Min}, {0, Max}, {Max, 1}}));
    std::vector<Key> falling = cells;
    std::sort(falling.begin(), falling.end(), CardKeyPairComparer(false));
    EXPECT_EQ(falling, (std::vector<Key>{{Max, 1}, {0, Max}, {0, Min}, {-1, 0}, {Min, 1}}));
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

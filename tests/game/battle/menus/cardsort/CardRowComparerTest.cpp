/*
 * Checks CardRowComparer's Compare on pointers to card rows: the level decides, the ID breaks a
 * tie, and the constructor's flag reverses both. A null pointer stands for a missing row, and its
 * place does not depend on the flag. The cases hold their rows in optionals, which the test body
 * turns into pointers just before the call.
 */
#include "game/battle/menus/cardsort/CardRowComparer.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace Orrin::Game::Quillon::Battle {
namespace {

// Fills the two fields the cases differ in; the rest of the row stays as its construction leaves
// it.
Game::CardMasterRow Row(int id, int level) {
    Game::CardMasterRow row;
    row.ID = id;
    row.Level = level;
    return row;
}

struct RowCase {
    const char* name;
    std::optional<Game::CardMasterRow> x;
    std::optional<Game::CardMasterRow> y;
    bool ascending;
    int expected;
};
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

class CardRowComparerCompare : public testing::TestWithParam<RowCase> {};

TEST_P(CardRowComparerCompare, ComparesLevelThenIdWithMissingRowsFirst) {
    const RowCase& c = GetParam();
    // The pointer refers to the row inside the test parameter, which outlives the call; an empty
    // optional becomes nullptr.
    const Game::CardMasterRow* x = c.x ? &*c.x : nullptr;
    const Game::CardMasterRow* y = c.y ? &*c.y : nullptr;
    EXPECT_EQ(CardRowComparer(c.ascending).Compare(x, y), c.expected);
}

// The falling cases repeat the same rows with the flag turned. Row(9, 1) against Row(3, 2) goes
// from -1 to 1, while a missing x against a row stays -1 in both directions.
INSTANTIATE_TEST_SUITE_P(Cases, CardRowComparerCompare,
                         testing::Values(RowCase{"LowerLevelFirst", Row(9, 1), Row(3, 2), true, -1},
                                         RowCase{"LowerLevelFirstFalling", Row(9, 1), Row(3, 2), false, 1},
                                         // Only the sign is answered, however far apart the values are.
                                         RowCase{"HigherLevelByMany", Row(1, 7), Row(1, 2), true, 1},
                                         RowCase{"IdBreaksATie", Row(3, 2), Row(5, 2), true, -1},
                                         RowCase{"IdBreaksATieFalling", Row(3, 2), Row(5, 2), false, 1},
                                         RowCase{"SameRow", Row(5, 2), Row(5, 2), true, 0},
                                         RowCase{"MissingXFirst", std::nullopt, Row(5, 2), true, -1},
                                         RowCase{"MissingXFirstFalling", std::nullopt, Row(5, 2), false, -1},
                                         RowCase{"MissingYFirst", Row(5, 2), std::nullopt, true, 1},
                                         RowCase{"MissingYFirstFalling", Row(5, 2), std::nullopt, false, 1},
                                         RowCase{"BothMissing", std::nullopt, std::nullopt, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Orrin::Game::Quillon::Battle

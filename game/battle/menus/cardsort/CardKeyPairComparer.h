#pragma once
// Compares two card cells by their key pair (card level, card id): level first, the id breaking
// ties in the same direction. The three card list windows sort their cells with it, rising or
// falling as their SortState says. Cells of the same card compare equal; the sort need not keep
// their order.
#include <cstdint>
#include <utility>

namespace Orrin::Game::Quillon::Battle {

class CardKeyPairComparer {
public:
    using Key = std::pair<std::int32_t, std::int32_t>;

    explicit CardKeyPairComparer(bool isAscending) : _isAscending(isAscending) {}

    bool IsAscending() const { return _isAscending; }

    // -1, 0 or 1 by the first items, or by the second items when the first are equal; negated
    // when falling. Only the sign matters to a sort, and it is right for any pair of values.
    std::int32_t Compare(Key x, Key y) const;
    // For std::sort: whether x goes before y.
    bool operator()(Key x, Key y) const { return Compare(x, y) < 0; }

private:
    bool _isAscending;
};

} // namespace Orrin::Game::Quillon::Battle

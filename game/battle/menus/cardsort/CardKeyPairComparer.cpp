#include "game/battle/menus/cardsort/CardKeyPairComparer.h"

#include <compare>

namespace Orrin::Game::Quillon::Battle {

namespace {

// A three-way comparison, never a difference: a difference of far-apart keys overflows, and a
// flipped sign would break the sort's ordering.
std::int32_t Sign(std::int32_t a, std::int32_t b) {
    const std::strong_ordering order = a <=> b;
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

std::int32_t CardKeyPairComparer::Compare(Key x, Key y) const {
    const std::int32_t result = x.first != y.first ? Sign(x.first, y.first) : Sign(x.second, y.second);
    return _isAscending ? result : -result;
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Orders two rows by level and then ID, settling missing rows before any field is read.
 */
#include "game/battle/menus/cardsort/CardRowComparer.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

int Sign(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

int CardRowComparer::Compare(const Game::CardMasterRow* x, const Game::CardMasterRow* y) const {
    if (x == nullptr && y != nullptr) {
        return -1;
    }
    if (y == nullptr) {
        return 1;
    }
    // Neither row is null from here on. At equal levels, IDs 9 and 4 give 1 rising, -1 falling.
    const int byLevel = Sign(x->Level, y->Level);
    const int result = byLevel != 0 ? byLevel : Sign(x->ID, y->ID);
    return _isAscending ? result : -result;
}

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// Compares two card master rows by level, then by ID, rising or falling; a missing row goes first
// whatever the direction. No card list of the battle sorts with it (they compare key pairs through
// CardKeyPairComparer); it stays for lists built straight from the master rows.
#include "game/master/CardMaster.h"

namespace Orrin::Game::Quillon::Battle {

class CardRowComparer {
public:
    explicit CardRowComparer(bool isAscending) : _isAscending(isAscending) {}

    bool IsAscending() const { return _isAscending; }

    // -1 when only x is missing, 1 when y is missing (both missing included), not turned by the
    // direction. Otherwise -1, 0 or 1 by Level, then by ID, negated when falling.
    int Compare(const Game::CardMasterRow* x, const Game::CardMasterRow* y) const;

private:
    bool _isAscending;
};

} // namespace Orrin::Game::Quillon::Battle

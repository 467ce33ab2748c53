#include "game/battle/menus/cardsort/CardKeyPairComparer.h"

#include <algorithm>
#include <limits>

namespace Orrin::Game::Quillon::Battle {

namespace {

// A plain 32-bit difference overflows for far-apart keys and would flip its sign, which breaks the
// sort's ordering; the difference is taken in 64 bits and held within 32.
std::int32_t ClampedDifference(std::int32_t a, std::int32_t b) {
    const std::int64_t d = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(d, std::numeric_limits<std::int32_t>::min() + 1,
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int32_t CardKeyPairComparer::Compare(Key x, Key y) const {
    const std::int32_t d =
        x.first != y.first ? ClampedDifference(x.first, y.first) : ClampedDifference(x.second, y.second);
    return _isAscending ? d : -d;
}

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The game's list shuffle, used by the fresh card deal and the battle flow. It is the engine's
// shuffle on the engine's shared generator, so a seeded run deals the same cards every time.
#include <vector>

#include "engine/core/Random.h"

namespace Orrin::Game {

class ListUtil {
public:
    // Fisher-Yates from the back: for i = count - 1 down to 1, j is drawn from [0, i] (Range(0, i + 1))
    // and items i and j swap. count - 1 draws, highest index first; none for 0 or 1 items.
    template <class T> static void Shuffle(std::vector<T>& list) { engine::Random::Shared().Shuffle(list); }
};

} // namespace Orrin::Game

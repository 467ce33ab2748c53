#pragma once
// The game's list shuffle, used by the fresh card deal and the battle flow. It draws from the
// engine's shared generator, so a seeded run deals the same cards every time.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Orrin::Game {

class ListUtil {
public:
    // Fisher-Yates from the back: for i = count - 1 down to 1, j is drawn from [0, i] (Range(0, i + 1))
    // and items i and j swap. count - 1 draws, highest index first; none for 0 or 1 items.
    template <class T> static void Shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            const std::size_t last = i - 1;
            const int j = engine::Random::Shared().Range(0, static_cast<int>(last) + 1);
            std::swap(list[last], list[static_cast<std::size_t>(j)]);
        }
    }
};

} // namespace Orrin::Game

/*
 * Pins the game's list shuffle to an exact sequence of random draws, so that a seed reproduces a
 * deal. The shared generator is seeded, a private one gets the same seed, and the list shuffled by
 * the game is compared with one shuffled from the private generator. Comparing the next value of
 * both afterwards catches a draw too many or too few, which the order of the items might not show.
 */
#include "game/ui/ListUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Orrin::Game {
namespace {

TEST(ListUtil, ShuffleDrawsFromZeroToIInclusiveFromTheBackOnTheSharedGenerator) {
    for (int size : {0, 1, 2, 3, 8}) {
        SCOPED_TRACE(size);
        std::vector<int> list(static_cast<std::size_t>(size));
        std::iota(list.begin(), list.end(), 100);
        std::vector<int> expected = list;
        engine::Random::SeedShared(77);
        engine::Random reference(77);
        for (int i = size - 1; i >= 1; --i) {
            // The upper bound is exclusive, so an item may stay where it is. With 3 items the
            // draws are from 0 to 2 and then from 0 to 1; with 0 or 1 items the loop does not run.
            const int j = reference.Range(0, i + 1);
            std::swap(expected[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(j)]);
        }
        ListUtil::Shuffle(list);
        EXPECT_EQ(list, expected);
        // Exactly count - 1 draws (none for 0 or 1 items): both generators are at the same place.
        EXPECT_EQ(engine::Random::Shared().Next(), reference.Next());
    }
}

// One shuffle in the system: the game's deals the engine's sequence for the same seed, and leaves
// the shared generator where the engine's shuffle leaves its own.
TEST(ListUtil, ShuffleDealsTheEngineShufflesSequenceForTheSameSeed) {
    for (const std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{77}, engine::Random::DefaultSeed}) {
        for (int size : {2, 5, 40}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << size << " items");
            std::vector<int> list(static_cast<std::size_t>(size));
            std::iota(list.begin(), list.end(), 0);
            std::vector<int> expected = list;
            engine::Random::SeedShared(seed);
            engine::Random reference(seed);
            ListUtil::Shuffle(list);
            reference.Shuffle(expected);
            EXPECT_EQ(list, expected);
            EXPECT_EQ(engine::Random::Shared().Next(), reference.Next());
        }
    }
}

TEST(ListUtil, TwoItemsSwapAboutHalfTheTime) {
    engine::Random::SeedShared(5);
    int swapped = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<int> list{1, 2};
        ListUtil::Shuffle(list);
        swapped += list[0] == 2 ? 1 : 0;
    }
    // The mean is 1000 swaps with a standard deviation of about 22, so the limits lie over four
    // deviations away. The fixed seed makes the count repeat from run to run.
    EXPECT_GT(swapped, 900);
    EXPECT_LT(swapped, 1100);
}

TEST(ListUtil, ShufflesObjectReferencesAsAPermutation) {
    const int a = 1;
    const int b = 2;
    const int c = 3;
    std::vector<const int*> list{&a, &b, &c};
    ListUtil::Shuffle(list);
    // The shuffle is unseeded here, so only membership is checked: sorting both lists by address
    // removes the order.
    std::sort(list.begin(), list.end());
    std::vector<const int*> sorted{&a, &b, &c};
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(list, sorted);
}

} // namespace
} // namespace Orrin::Game

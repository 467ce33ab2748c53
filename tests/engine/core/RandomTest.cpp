/*
 * Checks engine::Random as a deterministic generator: a seed must yield a fixed stream, and the
 * range, shuffle and shared helpers must use up that stream predictably. Several expectations
 * compare two generators with the same seed, where an equal following Next() shows that both have
 * used the same number of draws. The range cases check bounds instead, over enough draws to come
 * close to the ends. The last case touches the shared generator and restores it.
 */
#include "engine/core/Random.h"

#include "engine/core/TestReset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <numeric>

namespace {

using engine::Random;

TEST(Random, SequenceIsFixedBySeed) {
    // Reference values from an independent implementation of splitmix64 seeding + xoshiro128**.
    Random zero(0);
    EXPECT_EQ(zero.Next(), 0xdec9045du);
    EXPECT_EQ(zero.Next(), 0x9a089d75u);
    EXPECT_EQ(zero.Next(), 0xab77d362u);
    Random standard(Random::DefaultSeed);
    EXPECT_EQ(standard.Next(), 0x89f4befdu);
    EXPECT_EQ(standard.Next(), 0x94e95a78u);

    Random a(42);
    Random b(42);
    Random c(43);
    // Seed 43 guards against a generator that ignores its seed; one differing draw in 100 is
    // enough, since two streams may agree now and then.
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        std::uint32_t fromA = a.Next();
        EXPECT_EQ(fromA, b.Next()) << "draw " << i;
        differs = differs || fromA != c.Next();
    }
    EXPECT_TRUE(differs);

    a.Seed(42);
    EXPECT_EQ(a.Next(), Random(42).Next());
}

TEST(Random, IntRangeStaysWithinBoundsAndCoversThem) {
    struct Case {
        int min;
        int max;
        int lowest;  // smallest value that may come out
        int highest; // largest value that may come out
    };
    const Case cases[] = {
        {0, 1, 0, 0},     {0, 6, 0, 5}, {-3, 3, -3, 2}, {5, 2, 3, 5}, // reversed bounds: (2, 5]
        {7, 7, 7, 7},                                                 // equal bounds give the bound
        {-1, -4, -3, -1},
    };
    Random random(2024);
    for (const Case& c : cases) {
        std::map<int, int> counts;
        const int draws = 6000;
        for (int i = 0; i < draws; ++i) {
            int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.lowest) << c.min << ".." << c.max;
            ASSERT_LE(value, c.highest) << c.min << ".." << c.max;
            ++counts[value];
        }
        // Both ends are inclusive here, so {5, 2} with lowest 3 and highest 5 has width 3, and
        // each value should come up about 6000 / 3 = 2000 times, give or take 300.
        int width = c.highest - c.lowest + 1;
        EXPECT_EQ(static_cast<int>(counts.size()), width) << c.min << ".." << c.max;
        // Loose uniformity: each value within 15% of its share.
        for (const auto& [value, count] : counts) {
            EXPECT_NEAR(count, draws / width, draws / width * 0.15)
                << c.min << ".." << c.max << " value " << value;
        }
    }
}

TEST(Random, IntRangeHandlesTheWholeIntSpan) {
    Random random(7);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1000; ++i) {
        // INT_MAX - INT_MIN is 4294967295, which does not fit an int, so the width cannot be
        // computed in plain int arithmetic. INT_MAX, as the upper bound, stays excluded.
        int value = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        negative = negative || value < 0;
        positive = positive || value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatRangeAndValueStayInclusive) {
    Random random(99);
    // These start at the opposite ends, so draws can only move them outward; about 20 of the 20000
    // draws should fall below 0.001.
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        float value = random.Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);

        float ranged = random.Range(0.1f, 0.3f);
        ASSERT_GE(ranged, 0.1f);
        ASSERT_LE(ranged, 0.3f);
        float reversed = random.Range(5.0f, -5.0f);
        ASSERT_GE(reversed, -5.0f);
        ASSERT_LE(reversed, 5.0f);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ShuffleIsADeterministicPermutationDrawnFromTheEnd) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);

    Random first(5);
    std::vector<int> shuffled = items;
    first.Shuffle(shuffled);
    EXPECT_NE(shuffled, items);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), items.begin()));

    Random second(5);
    std::vector<int> again = items;
    second.Shuffle(again);
    EXPECT_EQ(again, shuffled);

    // The documented draw order: j = Range(0, i + 1) for i from the last index down to 1.
    Random replay(5);
    std::vector<int> manual = items;
    // For 20 items i runs from 19 to 1, which makes 19 draws; the first is Range(0, 20) and may
    // return 19 itself, leaving that item in place.
    for (int i = static_cast<int>(manual.size()) - 1; i >= 1; --i) {
        int j = replay.Range(0, i + 1);
        std::swap(manual[static_cast<std::size_t>(i)], manual[static_cast<std::size_t>(j)]);
    }
    EXPECT_EQ(manual, shuffled);
    EXPECT_EQ(first.Next(), replay.Next());
}

TEST(Random, ShuffleOfZeroOrOneItemDrawsNothing) {
    Random random(11);
    std::vector<int> empty;
    std::vector<int> single{42};
    random.Shuffle(empty);
    random.Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{42});
    EXPECT_EQ(random.Next(), Random(11).Next());
}

TEST(Random, SharedIsSeededByCommandLineAndResetForTests) {
    Random::SeedShared(77);
    Random expected(77);
    // Two matching draws in a row show that Shared() hands out one advancing generator rather than
    // a freshly seeded copy.
    EXPECT_EQ(Random::Shared().Next(), expected.Next());
    EXPECT_EQ(Random::Shared().Next(), expected.Next());

    engine::TestReset::RunAll();
    EXPECT_EQ(Random::Shared().Next(), Random(Random::DefaultSeed).Next());
    // The check above used up one draw of the shared generator, so it is reset again to leave
    // later tests the start of the default stream.
    engine::TestReset::RunAll();
}

} // namespace

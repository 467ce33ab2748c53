#pragma once
// The engine's pseudo-random generator: xoshiro128** seeded through splitmix64, with its own
// range mapping and shuffle, so a seed gives the same draws on every platform and standard
// library. Instances are cheap values owned by whoever draws from them; Shared() is the
// process-wide one that `--seed` sets and the test reset reseeds with DefaultSeed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Random {
public:
    static constexpr std::uint64_t DefaultSeed = 12345;

    explicit Random(std::uint64_t seed);

    // Restarts the sequence as if newly constructed with seed.
    void Seed(std::uint64_t seed);
    // The next raw 32 bits.
    std::uint32_t Next();
    // Uniform in [min, maxExclusive), without modulo bias; equal bounds give min. With min > max
    // the range is mirrored: uniform in (maxExclusive, min], the upper bound included.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max], both ends included (and [max, min] when min > max).
    float Range(float min, float max);
    // Uniform in [0, 1], both ends included, in steps of 1 / (2^24 - 1).
    float Value();

    // Fisher-Yates from the end: for i = n - 1 down to 1, j = Range(0, i + 1), swap items i and j.
    // n - 1 draws for n items, none for 0 or 1.
    template <class T> void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
            std::swap(items[i - 1], items[j]);
        }
    }

    // The process-wide generator. Not thread-safe: draw from it on the main thread only.
    static Random& Shared();
    static void SeedShared(std::uint64_t seed);

private:
    // Uniform in [0, bound) for bound >= 1.
    std::uint32_t Below(std::uint32_t bound);

    std::array<std::uint32_t, 4> state_{};
};

} // namespace engine

#include "engine/core/Random.h"

#include "engine/core/TestReset.h"

namespace engine {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    x += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t RotateLeft(std::uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    // splitmix64 spreads any seed (0 included) over the state; two distinct outputs can never
    // both be zero, so the all-zero state xoshiro cannot leave is never reached.
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix64(x);
    std::uint64_t b = SplitMix64(x);
    state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
}

std::uint32_t Random::Next() {
    std::uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
    // Multiply-shift with rejection (Lemire): the high word of next * bound is uniform in
    // [0, bound) once the low words below 2^32 mod bound are thrown away.
    std::uint64_t product = static_cast<std::uint64_t>(Next()) * bound;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < bound) {
        std::uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(Next()) * bound;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int min, int maxExclusive) {
    if (min == maxExclusive) {
        return min;
    }
    // Spans are computed in 64 bits: Range(INT_MIN, INT_MAX) spans 2^32 - 1 values.
    if (min < maxExclusive) {
        auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
        return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
    }
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(min) - maxExclusive);
    return static_cast<int>(static_cast<std::int64_t>(min) - Below(span));
}

float Random::Range(float min, float max) {
    float value = min + (max - min) * Value();
    // min + (max - min) can round past max by an ulp; keep the promise of an inclusive range.
    float low = min < max ? min : max;
    float high = min < max ? max : min;
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

float Random::Value() {
    // 24 bits fit a float exactly, and the division is correctly rounded, so 0 and 1 are both
    // reachable and the result is the same everywhere.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

Random& Random::Shared() {
    static Random& shared = []() -> Random& {
        static Random instance(DefaultSeed);
        TestReset::Register("engine::Random::Shared", [] { instance.Seed(DefaultSeed); });
        return instance;
    }();
    return shared;
}

void Random::SeedShared(std::uint64_t seed) {
    Shared().Seed(seed);
}

} // namespace engine

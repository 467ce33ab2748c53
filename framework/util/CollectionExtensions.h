#pragma once
// Generic helpers over lists (std::vector) and dictionaries (any type with find/end whose entries
// have `second`): a random element, popping the last element, a shuffled copy and a lookup with a
// fallback. Stateless; the containers and the random source are the caller's, and the results follow
// the random source's sequence. SeededRandomSource adapts an engine::Random to the source shape.
#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace KestrelFramework::Fw {

// A pseudo-random source: Next(a, b) is an integer in [a, b), Next(n) one in [0, n).
template <class R>
concept RandomSource = requires(R& random, int a, int b) {
    { random.Next(a, b) } -> std::convertible_to<int>;
    { random.Next(a) } -> std::convertible_to<int>;
};

// Draws from an engine::Random it does not own; the generator must outlive the adapter.
class SeededRandomSource {
public:
    explicit SeededRandomSource(engine::Random& random) : random_(random) {}
    int Next(int minInclusive, int maxExclusive) { return random_.Range(minInclusive, maxExclusive); }
    int Next(int maxExclusive) { return random_.Range(0, maxExclusive); }

private:
    engine::Random& random_;
};

class CollectionExtensions {
public:
    // The element at random.Next(0, size); T's default value, with no draw, for an empty list.
    template <class T, RandomSource R> static T RandomElement(const std::vector<T>& list, R& random) {
        if (list.empty()) {
            return T{};
        }
        return list[static_cast<std::size_t>(random.Next(0, static_cast<int>(list.size())))];
    }

    // Removes and returns the last element; T's default value, the list unchanged, when it is empty.
    template <class T> static T PopLast(std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    // A shuffled copy, run from the end: while n > 1, k = random.Next(n), n -= 1, swap k and n. That
    // is n - 1 draws for n elements (none for 0 or 1), so a seed always gives the same order.
    template <class T, RandomSource R> static std::vector<T> Shuffled(const std::vector<T>& list, R& random) {
        std::vector<T> copy = list;
        int n = static_cast<int>(copy.size());
        while (n > 1) {
            int k = random.Next(n);
            --n;
            std::swap(copy[static_cast<std::size_t>(k)], copy[static_cast<std::size_t>(n)]);
        }
        return copy;
    }

    // The value under `key`, else `defaultValue`; the dictionary is never changed.
    template <class Dictionary, class Key>
    static typename Dictionary::mapped_type GetValueOrDefault(const Dictionary& dictionary, const Key& key,
                                                              typename Dictionary::mapped_type defaultValue) {
        auto found = dictionary.find(key);
        if (found == dictionary.end()) {
            return defaultValue;
        }
        return found->second;
    }
};

} // namespace KestrelFramework::Fw

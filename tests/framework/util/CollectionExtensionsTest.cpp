/*
 * Checks list and map helpers by feeding them controlled input and comparing both the result and
 * the random draws they made. A scripted source hands out prepared answers and writes down the
 * bounds of each request, so a test can pin which element is picked and how many draws it cost.
 * The seeded test uses the engine's generator instead and compares two runs with each other.
 * Lookups are tried on an ordered and a hashed map.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Random.h"
#include "framework/util/CollectionExtensions.h"

namespace {

using KestrelFramework::Fw::CollectionExtensions;
using KestrelFramework::Fw::SeededRandomSource;

// Answers draws from a script and records each call as "a..b" or "n".
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> answers) : answers_(std::move(answers)) {}
    // Both overloads take their answers from the same script, so answers are used up in call order
    // whichever overload is called.
    int Next(int a, int b) {
        calls.push_back(std::to_string(a) + ".." + std::to_string(b));
        return Answer();
    }
    int Next(int n) {
        calls.push_back(std::to_string(n));
        return Answer();
    }
    std::vector<std::string> calls;

private:
    // A draw beyond the script fails the test but still returns 0, so the helper under test can
    // finish without an out-of-range read.
    int Answer() {
        EXPECT_LT(next_, answers_.size()) << "more draws than scripted";
        return next_ < answers_.size() ? answers_[next_++] : 0;
    }
    std::vector<int> answers_;
    std::size_t next_ = 0;
};

TEST(CollectionExtensions, RandomElementDrawsOverTheWholeListAndNotForAnEmptyOne) {
    // The scripted 2 is used as an index, and element 2 of {10, 20, 30} is 30.
    ScriptedRandom random({2});
    EXPECT_EQ(CollectionExtensions::RandomElement(std::vector<int>{10, 20, 30}, random), 30);
    // The upper bound is the list size, so it has to be exclusive: an answer of 3 would lie past
    // the end.
    EXPECT_EQ(random.calls, (std::vector<std::string>{"0..3"}));

    // With an empty script, a single draw would already fail the test inside Answer.
    ScriptedRandom none({});
    EXPECT_EQ(CollectionExtensions::RandomElement(std::vector<std::string>{}, none), "");
    EXPECT_TRUE(none.calls.empty());
}

TEST(CollectionExtensions, PopLastRemovesTheLastOrAnswersTheDefaultForAnEmptyList) {
    std::vector<int> list{1, 2, 3};
    EXPECT_EQ(CollectionExtensions::PopLast(list), 3);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));

    std::vector<int> empty;
    EXPECT_EQ(CollectionExtensions::PopLast(empty), 0);
    EXPECT_TRUE(empty.empty());
}

TEST(CollectionExtensions, ShuffledSwapsFromTheEndOneDrawPerStepAndLeavesTheSource) {
    // n = 4: k = 1 swaps 1 and 3, n = 3: k = 0 swaps 0 and 2, n = 2: k = 1 swaps 1 with itself.
    std::vector<char> source{'a', 'b', 'c', 'd'};
    // The letters go from a b c d to a d c b, then to c d a b, and the last draw changes nothing.
    ScriptedRandom random({1, 0, 1});
    EXPECT_EQ(CollectionExtensions::Shuffled(source, random), (std::vector<char>{'c', 'd', 'a', 'b'}));
    EXPECT_EQ(random.calls, (std::vector<std::string>{"4", "3", "2"}));
    EXPECT_EQ(source, (std::vector<char>{'a', 'b', 'c', 'd'}));

    ScriptedRandom swap({0});
    EXPECT_EQ(CollectionExtensions::Shuffled(std::vector<int>{1, 2}, swap), (std::vector<int>{2, 1}));
    // With two elements, a draw of 1 swaps the last element with itself, so the order stays.
    ScriptedRandom keep({1});
    EXPECT_EQ(CollectionExtensions::Shuffled(std::vector<int>{1, 2}, keep), (std::vector<int>{1, 2}));
    EXPECT_EQ(keep.calls, (std::vector<std::string>{"2"}));

    ScriptedRandom none({});
    EXPECT_EQ(CollectionExtensions::Shuffled(std::vector<int>{}, none), std::vector<int>{});
    EXPECT_EQ(CollectionExtensions::Shuffled(std::vector<int>{7}, none), std::vector<int>{7});
    EXPECT_TRUE(none.calls.empty());
}

TEST(CollectionExtensions, ShuffledWithTheSameSeedGivesTheSameOrder) {
    std::vector<int> source{1, 2, 3, 4, 5, 6, 7, 8};
    // Two generators are needed because a shared one would have moved on after the first shuffle.
    engine::Random first(99);
    engine::Random second(99);
    SeededRandomSource a(first);
    SeededRandomSource b(second);
    std::vector<int> shuffled = CollectionExtensions::Shuffled(source, a);
    EXPECT_EQ(shuffled, CollectionExtensions::Shuffled(source, b));
    // Sorting back to the source shows that no element was lost or doubled.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, source);
}

TEST(CollectionExtensions, GetValueOrDefaultFallsBackWithoutAddingTheKey) {
    std::map<std::string, int> ordered{{"a", 1}};
    EXPECT_EQ(CollectionExtensions::GetValueOrDefault(ordered, std::string("a"), 7), 1);
    EXPECT_EQ(CollectionExtensions::GetValueOrDefault(ordered, std::string("b"), 7), 7);
    // The size shows that the failed lookup did not insert "b", as operator[] would have done.
    EXPECT_EQ(ordered.size(), 1u);

    std::unordered_map<int, std::string> hashed{{3, "three"}};
    EXPECT_EQ(CollectionExtensions::GetValueOrDefault(hashed, 3, std::string("none")), "three");
    EXPECT_EQ(CollectionExtensions::GetValueOrDefault(hashed, 4, std::string("none")), "none");
    EXPECT_EQ(hashed.count(4), 0u);
}

} // namespace

/*
 * Loads and saves a string-to-int dictionary through JSON and checks its contents, their order and
 * the errors logged. Tests build the stored form from plain pairs, convert it, and compare the
 * entries as a list so that order counts. The dictionary also carries a list member of its own,
 * which loading leaves empty and saving fills.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/util/SerializableDictionary.h"

namespace {

using KestrelFramework::Ferro::SerializableDictionary;
using nlohmann::ordered_json;
using Dictionary = SerializableDictionary<std::string, int>;

// One pair {"a", 1} becomes {"_keyValues": [{"_key": "a", "_value": 1}]}; repeated keys are kept
// because the records form an array.
ordered_json StoredForm(const std::vector<std::pair<std::string, int>>& records) {
    ordered_json list = ordered_json::array();
    for (const auto& [key, value] : records) {
        list.push_back({{"_key", key}, {"_value", value}});
    }
    return {{"_keyValues", list}};
}

std::vector<std::pair<std::string, int>> Contents(const Dictionary& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

// Assignment semantics stay (the last value wins in the first key's place); the repeat is reported.
TEST(SerializableDictionary, ARepeatedKeyTakesTheLastValueEmptiesTheListAndLogsOnce) {
    engine::LogCapture capture;
    auto dictionary = StoredForm({{"a", 1}, {"b", 5}, {"a", 2}}).get<Dictionary>();
    // The second "a" replaces 1 with 2 but does not move behind "b".
    EXPECT_EQ(Contents(dictionary), (std::vector<std::pair<std::string, int>>{{"a", 2}, {"b", 5}}));
    EXPECT_TRUE(dictionary._keyValues.empty());
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "\"a\""), 1u);
}

TEST(SerializableDictionary, SaveMirrorsTheContentsAndALoadRoundTrips) {
    Dictionary dictionary;
    EXPECT_EQ(ordered_json(dictionary), (ordered_json{{"_keyValues", ordered_json::array()}}));

    // Adding "z" before "a" tells insertion order from sorted order.
    dictionary["z"] = 1;
    dictionary["a"] = 2;
    const ordered_json saved = dictionary;
    EXPECT_EQ(saved, StoredForm({{"z", 1}, {"a", 2}}));
    EXPECT_EQ(dictionary._keyValues.size(), 2u);

    engine::LogCapture capture;
    auto reloaded = saved.get<Dictionary>();
    EXPECT_EQ(Contents(reloaded), Contents(dictionary));
    EXPECT_TRUE(capture.Entries().empty());

    // Loading into a filled dictionary replaces its contents; the two entries from before must not
    // survive.
    from_json(StoredForm({}), reloaded);
    EXPECT_EQ(reloaded.Count(), 0u);
}

} // namespace

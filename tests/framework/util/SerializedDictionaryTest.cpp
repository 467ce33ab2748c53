/*
 * Checks how a dictionary is read from and written to a JSON list of key and value records, above
 * all when a key occurs more than once. Repeats are moved under the key type's default value, so
 * the tests compare entries in order, the raw list kept from loading and the errors logged. Other
 * tests cover exact round trips, empty or missing lists, reading through a settings asset, and
 * order after assignment and removal.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SettingsAsset.h"
#include "engine/core/Log.h"
#include "framework/util/SerializedDictionary.h"

namespace {

using KestrelFramework::Ferro::SerializedDictionary;
using nlohmann::ordered_json;

// The pair {"a", "1"} becomes {"_kvpList": [{"Key": "a", "Value": "1"}]}. The template lets the
// same builder serve string and integer keys.
template <class K, class V> ordered_json StoredForm(const std::vector<std::pair<K, V>>& records) {
    ordered_json list = ordered_json::array();
    for (const auto& [key, value] : records) {
        list.push_back({{"Key", key}, {"Value", value}});
    }
    return {{"_kvpList", list}};
}

// Copies the entries in iteration order, so a comparison fails on a wrong order as well as on a
// wrong value. The pair types come from the dictionary's own iterator.
template <class Dictionary> auto Contents(const Dictionary& dictionary) {
    std::vector<std::pair<decltype(dictionary.begin()->first), decltype(dictionary.begin()->second)>> entries;
    for (const auto& [key, value] : dictionary) {
        entries.emplace_back(key, value);
    }
    return entries;
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// The default-key mapping of repeats is what shipped assets were written against, so it stays;
// what changed is that each repeated key is reported.
TEST(SerializedDictionary, RepeatsGoUnderTheEmptyKeyKeepTheReadListAndAreLoggedOncePerKey) {
    const ordered_json stored =
        StoredForm<std::string, std::string>({{"a", "1"}, {"b", "2"}, {"a", "3"}, {"a", "4"}});
    engine::LogCapture capture;
    auto dictionary = stored.get<SerializedDictionary<std::string>>();

    // The second "a" puts "3" under the empty key and the third overwrites it with "4", so "3" is
    // gone while the first "a" keeps "1".
    EXPECT_EQ(Contents(dictionary), (Entries{{"a", "1"}, {"b", "2"}, {"", "4"}}));
    // The list still holds all four records as read, including the "3" that no entry has any more.
    EXPECT_EQ(dictionary._kvpList.size(), 4u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
    // Two repeats of "a" give one error, because reports are counted by key and not by record.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "\"a\""), 1u);

    // Saving writes the three entries, not the four records read, so a load followed by a save
    // changes such a list.
    const ordered_json saved = dictionary;
    EXPECT_EQ(saved, (StoredForm<std::string, std::string>({{"a", "1"}, {"b", "2"}, {"", "4"}})));
}

TEST(SerializedDictionary, ARepeatOverwritesAnEntryWhoseOwnKeyIsTheDefault) {
    engine::LogCapture capture;
    auto dictionary = StoredForm<std::string, std::string>({{"", "1"}, {"a", "2"}, {"a", "3"}})
                          .get<SerializedDictionary<std::string>>();
    // The empty key is already taken by "1", so the repeated "a" replaces that value in place and
    // the entry stays first.
    EXPECT_EQ(Contents(dictionary), (Entries{{"", "3"}, {"a", "2"}}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "\"a\""), 1u);
}

TEST(SerializedDictionary, IntegerKeysRepeatUnderZero) {
    engine::LogCapture capture;
    auto dictionary =
        StoredForm<int, std::string>({{5, "x"}, {5, "y"}}).get<SerializedDictionary<int, std::string>>();
    // The default of an int key is 0, so the second record for 5 lands under 0 behind the first.
    EXPECT_EQ(Contents(dictionary), (std::vector<std::pair<int, std::string>>{{5, "x"}, {0, "y"}}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "key 5"), 1u);
}

TEST(SerializedDictionary, AListWithoutRepeatsRoundTripsElementForElementAndSilently) {
    const ordered_json stored =
        StoredForm<std::string, std::string>({{"stage_clear", "tok1"}, {"login", "tok2"}, {"b", ""}});
    engine::LogCapture capture;
    auto dictionary = stored.get<SerializedDictionary<std::string>>();
    std::string token;
    EXPECT_TRUE(dictionary.TryGetValue("login", token));
    EXPECT_EQ(token, "tok2");
    EXPECT_FALSE(dictionary.TryGetValue("Login", token)); // exact, case-sensitive keys
    // Comparing with the stored JSON covers record order and the empty value of "b" too.
    EXPECT_EQ(ordered_json(dictionary), stored);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST(SerializedDictionary, EmptyListsSaveAndLoadEmpty) {
    SerializedDictionary<std::string> dictionary;
    EXPECT_EQ(ordered_json(dictionary), (ordered_json{{"_kvpList", ordered_json::array()}}));

    dictionary["x"] = "1";
    // Loading clears the "x" entry; the new list is not merged into the old contents.
    from_json(ordered_json{{"_kvpList", ordered_json::array()}}, dictionary);
    EXPECT_EQ(dictionary.Count(), 0u);
    // The dictionary is already empty here, so this call shows that a missing list is accepted
    // without an exception.
    from_json(ordered_json::object(), dictionary); // an asset without the member
    EXPECT_EQ(dictionary.Count(), 0u);
}

TEST(SerializedDictionary, ReadsFromASettingsAssetAndAMalformedTableFallsBackWithOneError) {
    // The single record under "broken" has a Key but no Value, which makes the whole table
    // unreadable.
    const engine::SettingsAsset asset(ordered_json{
        {"adjustEventTokens", StoredForm<std::string, std::string>({{"login", "abc"}})},
        {"broken", {{"_kvpList", {{{"Key", "a"}}}}}},
    });
    auto tokens = asset.Value<SerializedDictionary<std::string>>("adjustEventTokens", {});
    EXPECT_EQ(Contents(tokens), (Entries{{"login", "abc"}}));

    engine::LogCapture capture;
    // The failed conversion does not reach the caller: the fallback passed as the second argument
    // comes back, and the error names the setting.
    auto broken = asset.Value<SerializedDictionary<std::string>>("broken", {});
    EXPECT_EQ(broken.Count(), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "broken"), 1u);
}

TEST(SerializedDictionary, AssigningAPresentKeyKeepsItsPlaceAndRemoveKeepsTheOrder) {
    SerializedDictionary<std::string> dictionary;
    dictionary["a"] = "1";
    dictionary["b"] = "2";
    dictionary["c"] = "3";
    // Assigning "a" again changes its value but leaves it ahead of "b" and "c".
    dictionary["a"] = "9";
    EXPECT_TRUE(dictionary.Remove("b"));
    // The key is gone after the first removal, so the second answers false and changes nothing.
    EXPECT_FALSE(dictionary.Remove("b"));
    EXPECT_EQ(Contents(dictionary), (Entries{{"a", "9"}, {"c", "3"}}));
    EXPECT_EQ(dictionary.At("c"), "3");
}

} // namespace

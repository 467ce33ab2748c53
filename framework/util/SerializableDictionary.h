#pragma once
// A dictionary that a settings asset stores as the list `_keyValues` of {"_key", "_value"} records.
// Loading assigns the records in list order, so a repeated key keeps its first place and takes the
// last value; each repeated key is logged once as an error. After a load the list is emptied and the
// contents live in the dictionary alone; saving refills the list in insertion order. Through
// nlohmann: `json.get<SerializableDictionary<K, V>>()` and `json = dictionary`.
#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "framework/util/OrderedDictionary.h"

namespace KestrelFramework::Ferro {

template <class TKey, class TValue> class SerializableDictionary : public OrderedDictionary<TKey, TValue> {
public:
    class SerializableKeyValuePair {
    public:
        SerializableKeyValuePair(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}
        const TKey& Key() const { return _key; }
        const TValue& Value() const { return _value; }

    private:
        TKey _key;
        TValue _value;
    };

    template <class Json> friend void to_json(Json& json, const SerializableDictionary& dictionary) {
        dictionary.OnBeforeSave();
        Json list = Json::array();
        for (const SerializableKeyValuePair& element : dictionary._keyValues) {
            Json record = Json::object();
            record["_key"] = element.Key();
            record["_value"] = element.Value();
            list.push_back(std::move(record));
        }
        json = Json::object();
        json["_keyValues"] = std::move(list);
    }
    // A missing `_keyValues` reads as an empty list. A malformed one throws nlohmann's exception and
    // leaves the dictionary as it was (SettingsAsset::Value logs it and answers its fallback).
    template <class Json> friend void from_json(const Json& json, SerializableDictionary& dictionary) {
        std::vector<SerializableKeyValuePair> list;
        if (!json.is_object() || json.contains("_keyValues")) {
            for (const Json& element : json.at("_keyValues").template get<std::vector<Json>>()) {
                list.emplace_back(element.at("_key").template get<TKey>(),
                                  element.at("_value").template get<TValue>());
            }
        }
        dictionary._keyValues = std::move(list);
        dictionary.OnAfterLoad();
    }

    // The serializer's hooks, for settings readers (from_json above), never for game code. Saving
    // refills the same list object, which is why it is mutable.
    void OnBeforeSave() const {
        _keyValues.clear();
        for (const auto& [key, value] : *this) {
            _keyValues.emplace_back(key, value);
        }
    }
    void OnAfterLoad() {
        this->Clear();
        std::vector<std::pair<TKey, int>> repeats;
        for (const SerializableKeyValuePair& element : _keyValues) {
            if (this->ContainsKey(element.Key())) {
                auto counted =
                    std::find_if(repeats.begin(), repeats.end(), [&](const std::pair<TKey, int>& entry) {
                        return entry.first == element.Key();
                    });
                if (counted == repeats.end()) {
                    repeats.emplace_back(element.Key(), 1);
                } else {
                    ++counted->second;
                }
            }
            (*this)[element.Key()] = element.Value();
        }
        _keyValues.clear();
        for (const auto& [key, count] : repeats) {
            engine::Log::Error(
                fmt::format("SerializableDictionary: key {} appears {} more time(s) in _keyValues; "
                            "the last value is kept",
                            engine::Json::Dump(nlohmann::json(key)), count));
        }
    }

    // The stored form: empty after a load, the contents after a save.
    mutable std::vector<SerializableKeyValuePair> _keyValues;
};

} // namespace KestrelFramework::Ferro

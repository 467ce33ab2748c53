#pragma once
// A dictionary that a settings asset stores as the list `_kvpList` of {"Key", "Value"} records (the
// attribution event tables). With one argument it is the text-keyed form in use:
// SerializedDictionary<TValue> maps std::string to TValue (SerializedDictionary<std::string>: text to text).
// Loading keeps the list exactly as read and resolves repeats: the first record of a key keeps its
// value there, every later one is stored under DefaultKey() (the last repeat wins there) and is
// logged, one error line per repeated key. Saving rewrites the list from the contents in insertion
// order. Through nlohmann: `json.get<SerializedDictionary<std::string>>()` and `json = dictionary`.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "framework/util/OrderedDictionary.h"

namespace KestrelFramework::Ferro {

template <class TKey, class TValue = void>
class SerializedDictionary : public OrderedDictionary<TKey, TValue> {
public:
    // Where a repeated key's later records go.
    virtual TKey DefaultKey() const { return TKey{}; }

    struct KeyValuePair {
        TKey Key;
        TValue Value;
    };

    template <class Json> friend void to_json(Json& json, const SerializedDictionary& dictionary) {
        dictionary.OnBeforeSave();
        Json list = Json::array();
        for (const KeyValuePair& element : dictionary._kvpList) {
            Json record = Json::object();
            record["Key"] = element.Key;
            record["Value"] = element.Value;
            list.push_back(std::move(record));
        }
        json = Json::object();
        json["_kvpList"] = std::move(list);
    }
    // A missing `_kvpList` reads as an empty list. A malformed one throws nlohmann's exception and
    // leaves the dictionary as it was (SettingsAsset::Value logs it and answers its fallback).
    template <class Json> friend void from_json(const Json& json, SerializedDictionary& dictionary) {
        std::vector<KeyValuePair> list;
        if (!json.is_object() || json.contains("_kvpList")) {
            for (const Json& element : json.at("_kvpList").template get<std::vector<Json>>()) {
                list.push_back(
                    {element.at("Key").template get<TKey>(), element.at("Value").template get<TValue>()});
            }
        }
        dictionary._kvpList = std::move(list);
        dictionary.OnAfterLoad();
    }

    // The serializer's hooks, for settings readers (from_json above, the project settings reader),
    // never for game code. Saving refreshes the stored form, which is why the list is mutable.
    void OnBeforeSave() const {
        std::vector<KeyValuePair> list;
        list.reserve(this->Count());
        for (const auto& [key, value] : *this) {
            list.push_back({key, value});
        }
        _kvpList = std::move(list);
    }
    // Repeats keep their old mapping (saved assets rely on it) but are no longer silent.
    void OnAfterLoad() {
        this->Clear();
        std::vector<std::pair<TKey, int>> repeats;
        for (const KeyValuePair& element : _kvpList) {
            TKey key = element.Key;
            if (this->ContainsKey(key)) {
                auto counted =
                    std::find_if(repeats.begin(), repeats.end(),
                                 [&](const std::pair<TKey, int>& entry) { return entry.first == key; });
                if (counted == repeats.end()) {
                    repeats.emplace_back(key, 1);
                } else {
                    ++counted->second;
                }
                key = DefaultKey();
            }
            (*this)[key] = element.Value;
        }
        for (const auto& [key, count] : repeats) {
            engine::Log::Error(
                fmt::format("SerializedDictionary: key {} is already present in _kvpList; {} later "
                            "record(s) are stored under the default key {}",
                            engine::Json::Dump(nlohmann::json(key)), count,
                            engine::Json::Dump(nlohmann::json(DefaultKey()))));
        }
    }

    // The stored form as last read or written, repeats included.
    mutable std::vector<KeyValuePair> _kvpList;
};

// The text-keyed form: repeats go under the empty key.
template <class TValue>
class SerializedDictionary<TValue, void> : public SerializedDictionary<std::string, TValue> {
public:
    std::string DefaultKey() const override { return std::string(); }

    template <class Json> friend void to_json(Json& json, const SerializedDictionary& dictionary) {
        to_json(json, static_cast<const SerializedDictionary<std::string, TValue>&>(dictionary));
    }
    template <class Json> friend void from_json(const Json& json, SerializedDictionary& dictionary) {
        from_json(json, static_cast<SerializedDictionary<std::string, TValue>&>(dictionary));
    }
};

} // namespace KestrelFramework::Ferro

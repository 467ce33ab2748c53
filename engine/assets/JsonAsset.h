#pragma once
// A "json" asset: the parsed document, plus the text for readers that need the key order
// (Ordered() parses it again as ordered_json). Master tables and other data tables are typed
// assets of their own layer; this is for plain documents.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

class JsonAsset : public Asset {
public:
    JsonAsset(nlohmann::json data, std::string text) : data_(std::move(data)), text_(std::move(text)) {}
    const nlohmann::json& Data() const { return data_; }
    const std::string& Text() const { return text_; }
    nlohmann::ordered_json Ordered() const { return nlohmann::ordered_json::parse(text_); }

private:
    nlohmann::json data_;
    std::string text_;
};

} // namespace engine

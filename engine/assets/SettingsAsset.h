#pragma once
// A "settings" asset: one JSON object, kept in file order. Layers define their own settings
// structs and read them through As<T>(), which calls `static T T::FromSettings(const
// SettingsAsset&)`; Value() reads one member with a fallback. Shared like every asset; read-only.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/Log.h"

namespace engine {

class SettingsAsset : public Asset {
public:
    explicit SettingsAsset(nlohmann::ordered_json data) : data_(std::move(data)) {}
    const nlohmann::ordered_json& Data() const { return data_; }
    bool Has(std::string_view key) const { return data_.contains(std::string(key)); }

    // A missing member answers `fallback` quietly; a member of the wrong kind logs one line naming
    // the asset and the key, then answers `fallback`.
    template <class T> T Value(std::string_view key, T fallback) const {
        auto it = data_.find(std::string(key));
        if (it == data_.end()) {
            return fallback;
        }
        try {
            return it->template get<T>();
        } catch (const nlohmann::json::exception& error) {
            Log::Error("settings " + Address() + ": member '" + std::string(key) +
                       "' has the wrong kind: " + error.what());
            return fallback;
        }
    }

    template <class T> T As() const { return T::FromSettings(*this); }

private:
    nlohmann::ordered_json data_;
};

} // namespace engine

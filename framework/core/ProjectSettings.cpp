/*
 * Turns the settings JSON into typed fields and keeps the one loaded instance. Instance() asks
 * engine::Assets for the asset and stores a success in Slot(), which the test reset empties. The
 * JSON constructor first hands the object to the base class, then walks it member by member
 * through a Reader, where the C++ type of the field selects the overload and so the JSON kind that
 * is accepted. A refusal throws out of the constructor, so a half-read object never reaches a
 * caller. Create() builds an object in memory and leaves the slot alone.
 */
#include "framework/core/ProjectSettings.h"

#include <optional>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/assets/Json.h"
#include "engine/core/TestReset.h"

namespace KestrelFramework::Fw {

namespace {

// A function-local static is built on the first call, so neither the reset entry nor Instance()
// depends on the order in which global objects are initialised.
std::shared_ptr<const ProjectSettings>& Slot() {
    static std::shared_ptr<const ProjectSettings> instance;
    return instance;
}
// This drops only the slot's share of the asset. A raw pointer taken from Instance() before a
// reset must not be used afterwards unless something else still owns the object.
engine::TestResetEntry resetEntry{"ProjectSettings", [] { Slot().reset(); }};

// Reads one member into a field, leaving the field as it is when the member is absent. A member of
// the wrong kind makes the whole file malformed: settings are authored once and shipped, so a
// silently defaulted key or manager list would only surface much later.
class Reader {
public:
    // Both arguments are kept as references, so the JSON and the text must outlive the reader. The
    // constructor below keeps to this with a local reader over its own Data().
    Reader(const nlohmann::ordered_json& data, const std::string& what) : data_(data), what_(what) {}

    void Read(const char* key, bool& field) const {
        if (const auto* member = Find(key)) {
            Expect(member->is_boolean(), key, "a bool");
            field = member->get<bool>();
        }
    }
    void Read(const char* key, int& field) const {
        if (const auto* member = Find(key)) {
            // An empty result stands for a refused member. Expect has to throw on it before the
            // dereference, so the two lines below must stay in this order.
            const std::optional<int> value = engine::Json::IntegerIn<int>(*member);
            Expect(value.has_value(), key, "a 32-bit integer");
            field = *value;
        }
    }
    void Read(const char* key, float& field) const {
        if (const auto* member = Find(key)) {
            const std::optional<float> value = engine::Json::FloatIn(*member);
            Expect(value.has_value(), key, "a number within a float's range");
            field = *value;
        }
    }
    // An unset text (null) reads as empty.
    void Read(const char* key, std::string& field) const {
        if (const auto* member = Find(key)) {
            Expect(member->is_string() || member->is_null(), key, "a text");
            // A null replaces the initial value instead of keeping it: "iosBuild": null gives an
            // empty text, while leaving the member out keeps "1". The null test comes first
            // because get<std::string>() throws the JSON library's own error on a null.
            field = member->is_null() ? std::string() : member->get<std::string>();
        }
    }
    void Read(const char* key, std::vector<std::string>& field) const {
        if (const auto* member = Find(key)) {
            Expect(member->is_array(), key, "a list of texts");
            // The authored list replaces what the field held, so an empty array gives an empty
            // list. Items are stricter than single texts: a null inside the list is refused.
            field.clear();
            for (const auto& item : *member) {
                Expect(item.is_string(), key, "a list of texts");
                field.push_back(item.get<std::string>());
            }
        }
    }
    void Read(const char* key, AdjustSDKSettings::LogLevel& field) const {
        const auto* member = Find(key);
        if (!member) {
            return;
        }
        // Stays empty for a member that is neither a text nor an integer, such as true, null or
        // 2.0, so the one check below refuses those together with an unrecognised level.
        std::optional<AdjustSDKSettings::LogLevel> level;
        if (member->is_string()) {
            level = AdjustSDKSettings::ParseLogLevel(member->get<std::string>());
        } else if (member->is_number_integer()) {
            level = AdjustSDKSettings::LogLevelFromValue(member->get<std::int64_t>());
        }
        Expect(level.has_value(), key,
               "a log level name (Verbose, Debug, Info, Warn, Error, Assert, Suppress)");
        field = *level;
    }
    // The event-token table: a malformed one is logged and read as empty (no event is sent), so
    // a bad table does not stop start-up.
    void Read(const char* key, Ferro::SerializedDictionary<std::string>& field) const {
        if (const auto* member = Find(key)) {
            field = AdjustSDKSettings::ReadEventTokens(*member, what_ + ": " + key);
        }
    }
    // {"_managers": ["<template GUID>" or null, ...]}
    void Read(const char* key, ManagerSettings& field) const {
        const auto* member = Find(key);
        if (!member) {
            return;
        }
        const char* expected = "an object with a \"_managers\" list of GUID texts or nulls";
        Expect(member->is_object(), key, expected);
        auto list = member->find("_managers");
        if (list == member->end()) {
            // An object without the list counts as an absent member and keeps the field, whereas a
            // list of the wrong kind throws.
            return;
        }
        Expect(list->is_array(), key, expected);
        field._managers.clear();
        for (const auto& item : *list) {
            Expect(item.is_string() || item.is_null(), key, expected);
            // Null is tested first because reading it as a text would throw. Empty entries are
            // kept so that positions match the authored list: [null, "g1", ""] gives three entries
            // with only the middle one set. Repeated GUIDs are kept too, unlike in Create().
            if (item.is_null() || item.get<std::string>().empty()) {
                field._managers.emplace_back(std::nullopt);
            } else {
                field._managers.emplace_back(Ferro::ComponentReference<ManagerBase>(item.get<std::string>()));
            }
        }
    }

private:
    // Null here means the member is absent. A member whose value is JSON null is still found, so
    // "enabledLog": null is refused by the bool overload and does not fall back to the initial
    // value. The pointer refers into data_ and copies nothing.
    const nlohmann::ordered_json* Find(const char* key) const {
        auto it = data_.find(key);
        return it == data_.end() ? nullptr : &*it;
    }
    void Expect(bool ok, const char* key, const char* kind) const {
        if (!ok) {
            throw std::runtime_error("project settings " + what_ + ": member '" + key + "' must be " + kind);
        }
    }

    const nlohmann::ordered_json& data_;
    const std::string& what_;
};

} // namespace

// The slot keeps ownership and the caller only borrows. The slot is filled on success alone, so a
// failed load leaves it empty and the return yields null.
const ProjectSettings* ProjectSettings::Instance() {
    if (!Slot()) {
        auto loaded = engine::Assets::WaitForCompletion<ProjectSettings>(std::string(kResourcePath));
        if (loaded) {
            Slot() = loaded.Value();
        }
    }
    return Slot().get();
}

ProjectSettings::ProjectSettings() : engine::SettingsAsset(nlohmann::ordered_json::object()) {}

ProjectSettings::ProjectSettings(nlohmann::ordered_json data, const std::string& what)
    : engine::SettingsAsset(std::move(data)) {
    // The parameter has been moved into the base class by now, so the reader must use Data() and
    // not data.
    const Reader reader(Data(), what);
    // The in-class initial values are already set when this body runs, which is why a skipped
    // member keeps them. Each key is a plain text that the compiler cannot match against its
    // field: a misspelt one reads as absent and silently leaves the initial value. When several
    // members are wrong, the error names the first in this order.
    reader.Read("currentSerializeVersion", currentSerializeVersion);
    reader.Read("usingGameSystemLoader", usingGameSystemLoader);
    reader.Read("applicationName", applicationName);
    reader.Read("bundleId", bundleId);
    reader.Read("splashScene", splashScene);
    reader.Read("startupScene", startupScene);
    reader.Read("enabledLog", enabledLog);
    reader.Read("logIntervalSeconds", logIntervalSeconds);
    reader.Read("autoUpdateEnvironment", autoUpdateEnvironment);
    reader.Read("appId", appId);
    reader.Read("iosAppVersion", iosAppVersion);
    reader.Read("iosBuild", iosBuild);
    reader.Read("androidAppVersion", androidAppVersion);
    reader.Read("androidBundleVersionCode", androidBundleVersionCode);
    reader.Read("appsFlyerSdkKey", appsFlyerSdkKey);
    reader.Read("appsFlyerDebug", appsFlyerDebug);
    reader.Read("adjustAppToken", adjustAppToken);
    reader.Read("adjustLogLevel", adjustLogLevel);
    reader.Read("adjustEventLogColumnSeparate", adjustEventLogColumnSeparate);
    reader.Read("adjustEventTokenChecker", adjustEventTokenChecker);
    reader.Read("adjustEventTokens", adjustEventTokens);
    reader.Read("maxSdkKey", maxSdkKey);
    reader.Read("maxSdkVerboseLogging", maxSdkVerboseLogging);
    reader.Read("maxSdkRetryLimit", maxSdkRetryLimit);
    reader.Read("maxSdkFatalErrorLimit", maxSdkFatalErrorLimit);
    reader.Read("maxSdkBannerAdUnitIdAndroid", maxSdkBannerAdUnitIdAndroid);
    reader.Read("maxSdkMRecAdUnitIdAndroid", maxSdkMRecAdUnitIdAndroid);
    reader.Read("maxSdkInterstitialAdUnitIdAndroid", maxSdkInterstitialAdUnitIdAndroid);
    reader.Read("maxSdkRewardAdUnitIdAndroid", maxSdkRewardAdUnitIdAndroid);
    reader.Read("maxSdkAppOpenAdUnitIdAndroid", maxSdkAppOpenAdUnitIdAndroid);
    reader.Read("maxSdkBannerAdUnitIdIOS", maxSdkBannerAdUnitIdIOS);
    reader.Read("maxSdkMRecAdUnitIdIOS", maxSdkMRecAdUnitIdIOS);
    reader.Read("maxSdkInterstitialAdUnitIdIOS", maxSdkInterstitialAdUnitIdIOS);
    reader.Read("maxSdkRewardAdUnitIdIOS", maxSdkRewardAdUnitIdIOS);
    reader.Read("maxSdkAppOpenAdUnitIdIOS", maxSdkAppOpenAdUnitIdIOS);
    reader.Read("maxSdkTestDeviceAdIds", maxSdkTestDeviceAdIds);
    reader.Read("managerSettings", managerSettings);
    reader.Read("editorStartupScene", editorStartupScene);
}

std::shared_ptr<ProjectSettings> ProjectSettings::Create(const std::vector<std::string>& managerGuids) {
    auto settings = std::make_shared<ProjectSettings>();
    // Only the field is filled; the JSON object held by the base class stays empty.
    auto& managers = settings->managerSettings._managers;
    for (const auto& guid : managerGuids) {
        bool listed = false;
        for (const auto& entry : managers) {
            // The entry is tested before it is dereferenced because the list type allows empty
            // ones. The first occurrence wins, so g1, g2, g1 gives g1, g2.
            listed = listed || (entry && entry->AssetGUID() == guid);
        }
        if (!listed) {
            managers.emplace_back(Ferro::ComponentReference<ManagerBase>(guid));
        }
    }
    return settings;
}

} // namespace KestrelFramework::Fw

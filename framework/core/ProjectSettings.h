#pragma once
// The application's one settings asset: the start-up scenes, the performance-log switch, the outside
// services' keys and tokens (asset data only, none is built into the code) and the manager list the
// context creates. Shipped as the JSON file behind the catalogue address kResourcePath, read through
// Instance(), loaded once and kept for the run (the slot is reset between tests). Read-only at run time.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/SettingsAsset.h"
#include "framework/analytics/AdjustSDKSettings.h"
#include "framework/core/InspectorMarkerAttribute.h"
#include "framework/core/ManagerSettings.h"
#include "framework/util/SerializedDictionary.h"

namespace KestrelFramework::Fw {

class ProjectSettings : public engine::SettingsAsset {
public:
    static constexpr int SerializeVersion = 3;
    // The built-in resource the settings are read from, and the catalogue type of its loader.
    static constexpr std::string_view kResourcePath = "settings/project";
    static constexpr std::string_view kAssetType = "project-settings";

    // The loaded settings, loading them on the first call; null (the catalogue logs why) when the
    // asset is missing or malformed, and the next call tries again.
    static const ProjectSettings* Instance();

    // A new asset: every field at its initial value.
    ProjectSettings();
    // Reads the members named like the fields; a missing member keeps the initial value. Throws
    // std::runtime_error naming `what` (the file) and the member when one has the wrong kind.
    ProjectSettings(nlohmann::ordered_json data, const std::string& what);

    // Authoring: a new asset whose manager list holds one reference per distinct GUID, in order.
    static std::shared_ptr<ProjectSettings> Create(const std::vector<std::string>& managerGuids);

    // The ad unit of this platform: the Android fields (the only mobile build made from this tree).
    const std::string& MaxSdkBannerAdUnitId() const { return maxSdkBannerAdUnitIdAndroid; }
    const std::string& MaxSdkMRecAdUnitId() const { return maxSdkMRecAdUnitIdAndroid; }
    const std::string& MaxSdkInterstitialAdUnitId() const { return maxSdkInterstitialAdUnitIdAndroid; }
    const std::string& MaxSdkRewardAdUnitId() const { return maxSdkRewardAdUnitIdAndroid; }
    const std::string& MaxSdkAppOpenAdUnitId() const { return maxSdkAppOpenAdUnitIdAndroid; }

    // Fields in declaration order; their JSON members carry the same names. Texts the authoring tool
    // leaves unset read as empty.
    using CurrentSerializeVersionMarker = InspectorMarkerAttribute;
    int currentSerializeVersion = SerializeVersion;
    bool usingGameSystemLoader = false;
    std::string applicationName;
    std::string bundleId;
    std::string splashScene;
    std::string startupScene;
    bool enabledLog = true;
    float logIntervalSeconds = 30.0f;
    bool autoUpdateEnvironment = false;
    std::string appId;
    std::string iosAppVersion = "1.0.0";
    std::string iosBuild = "1";
    std::string androidAppVersion = "1.0.0";
    int androidBundleVersionCode = 1;
    std::string appsFlyerSdkKey;
    bool appsFlyerDebug = false;
    std::string adjustAppToken;
    AdjustSDKSettings::LogLevel adjustLogLevel = AdjustSDKSettings::LogLevel::Info;
    bool adjustEventLogColumnSeparate = false;
    bool adjustEventTokenChecker = true;
    Ferro::SerializedDictionary<std::string> adjustEventTokens;
    std::string maxSdkKey;
    bool maxSdkVerboseLogging = false;
    int maxSdkRetryLimit = 5;
    int maxSdkFatalErrorLimit = 5;
    std::string maxSdkBannerAdUnitIdAndroid;
    std::string maxSdkMRecAdUnitIdAndroid;
    std::string maxSdkInterstitialAdUnitIdAndroid;
    std::string maxSdkRewardAdUnitIdAndroid;
    std::string maxSdkAppOpenAdUnitIdAndroid;
    std::string maxSdkBannerAdUnitIdIOS;
    std::string maxSdkMRecAdUnitIdIOS;
    std::string maxSdkInterstitialAdUnitIdIOS;
    std::string maxSdkRewardAdUnitIdIOS;
    std::string maxSdkAppOpenAdUnitIdIOS;
    std::vector<std::string> maxSdkTestDeviceAdIds;
    ManagerSettings managerSettings;
    std::string editorStartupScene;
};

} // namespace KestrelFramework::Fw

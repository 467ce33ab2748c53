#pragma once
// What the framework adds to the asset catalogue: the loader of the project settings file and the
// manager templates the project settings list by GUID (each a scene object carrying its manager,
// instantiated under the context), and the start-up's splash scenes. Call RegisterAssets() once
// before the catalogue is read; again after a test reset.
#include <string_view>

namespace KestrelFramework::Fw {

class FrameworkAssets {
public:
    static constexpr std::string_view kSceneManagerAddress = "managers/SceneManager";
    static constexpr std::string_view kSceneManagerGuid = "6a0f3c1e8b2d4f57a91c0e3b5d7f9a21";
    static constexpr std::string_view kSimpleAudioManagerAddress = "managers/SimpleAudioManager";
    static constexpr std::string_view kSimpleAudioManagerGuid = "c4e82b7f1d3a4e6c8b05f29a7d1e3c48";
    static constexpr std::string_view kFirebaseAppAddress = "managers/FirebaseApp";
    static constexpr std::string_view kFirebaseAppGuid = "9e41c7a2b5d84f03a6e1c2b7d9f40a58";
    // The GameAnalytics service object, put into the active scene by GameAnalyticsService.
    static constexpr std::string_view kGameAnalyticsAddress = "services/GameAnalytics";
    static constexpr std::string_view kGameAnalyticsGuid = "3b9d5e7f0a2c4816b4d6f8091a3c5e72";

    static constexpr std::string_view kMediationManagerAddress = "managers/MediationManager";
    static constexpr std::string_view kMediationManagerGuid = "5c2e8a41f7b94d06a3e95b1c0d7f2e64";
    static constexpr std::string_view kRemoteConfigAddress = "managers/RemoteConfig";
    static constexpr std::string_view kRemoteConfigGuid = "e8d14b6a2c7f4a93b05e1d9c6a3f7b20";
    static constexpr std::string_view kGameAnalyticsRemoteConfigAddress =
        "managers/GameAnalyticsRemoteConfig";
    static constexpr std::string_view kGameAnalyticsRemoteConfigGuid = "71f3a9c05e2b4d68a1c7e4f92b06d3a5";
    static constexpr std::string_view kNetworkManagerAddress = "managers/NetworkManager";
    static constexpr std::string_view kNetworkManagerGuid = "a04d7e2f9b1c4e58b6a3d0f1c8e5b792";
    static constexpr std::string_view kPerformanceMonitorAddress = "managers/PerformanceMonitor";
    static constexpr std::string_view kPerformanceMonitorGuid = "2f6b0c9d4a8e41f7a5d3b1e6c09f4a83";

    static void RegisterAssets();
};

} // namespace KestrelFramework::Fw

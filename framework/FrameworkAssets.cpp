/*
 * Ties addresses and GUIDs to functions that build scene objects, and one asset type to the
 * function that parses its file. Each builder creates a root in the context it is given, adds a
 * component where one is needed and returns a reference to that root. Builders that need nothing
 * special come from ManagerTemplate; the audio manager has its own because it also needs a mixer.
 * RegisterAssets is the single entry point and also calls the registration of the splash,
 * settings-screen and sample classes.
 */
#include "framework/FrameworkAssets.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioMixer.h"
#include "framework/analytics/FirebaseApp.h"
#include "framework/analytics/GameAnalyticsRemoteConfig.h"
#include "framework/analytics/MediationManager.h"
#include "framework/analytics/NetworkManager.h"
#include "framework/analytics/PerformanceMonitor.h"
#include "framework/analytics/RemoteConfig.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/core/ProjectSettings.h"
#include "framework/samples/SampleClearScene.h"
#include "framework/samples/SampleShopScene.h"
#include "framework/samples/SampleStageSelectScene.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SettingsScreenAssets.h"
#include "framework/scenes/SplashScenes.h"

namespace KestrelFramework::Fw {

namespace {

// Failures throw: the catalogue turns the text into the load's one error line, which names the file.
std::shared_ptr<engine::Asset> LoadProjectSettings(const engine::AssetSource& source) {
    // Kept as text because both error messages and the finished ProjectSettings carry it.
    const std::string what = source.path.string();
    // The ordered type keeps members in file order, where plain json would sort them by key.
    nlohmann::ordered_json data;
    // Only the JSON library's own exceptions are reworded here; any other exception leaves the
    // loader unchanged.
    try {
        data = nlohmann::ordered_json::parse(source.ReadText());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("project settings " + what + ": malformed JSON: " + error.what());
    }
    // Valid JSON need not be an object: a file holding just [] parses without error and is turned
    // down here.
    if (!data.is_object()) {
        throw std::runtime_error("project settings " + what + ": the file must hold one JSON object");
    }
    return std::make_shared<ProjectSettings>(std::move(data), what);
}

// Has the same shape as BuildFirebaseApp and ManagerTemplate, so a change to how plain managers
// are built has to reach all three.
engine::SceneObject& BuildSceneManager(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateRoot("SceneManager");
    root.AddComponent<SceneManager>();
    return root;
}

// The game's one mixer: the audio manager's master parameter lives on its Master group.
engine::SceneObject& BuildSimpleAudioManager(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateRoot("SimpleAudioManager");
    auto& manager = root.AddComponent<SimpleAudioManager>();
    // The manager exists only once AddComponent returns, so code that runs while the component is
    // being added cannot count on this mixer.
    manager.SetMixer(AudioManagerBase::LoadGameMixer());
    return root;
}

engine::SceneObject& BuildFirebaseApp(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateRoot("FirebaseApp");
    root.AddComponent<FirebaseApp>();
    return root;
}

// The service's scene presence: an object of its own name that the service's start waits for.
engine::SceneObject& BuildGameAnalyticsObject(engine::TemplateContext& context) {
    // No component is added; the named root is all this template provides.
    return context.CreateRoot("GameAnalytics");
}

// A template whose root object carries one manager of type T.
template <class T> engine::TemplateBuilder ManagerTemplate(std::string name) {
    // The name is captured by value because the builder outlives this call. The return type is
    // spelled out because a deduced one would drop the reference and return the object by value.
    return [name](engine::TemplateContext& context) -> engine::SceneObject& {
        engine::SceneObject& root = context.CreateRoot(name);
        root.AddComponent<T>();
        return root;
    };
}

} // namespace

// A further plain manager needs an address and a GUID in the header and one ManagerTemplate
// registration here.
void FrameworkAssets::RegisterAssets() {
    engine::Assets::RegisterLoader(std::string(ProjectSettings::kAssetType), &LoadProjectSettings);
    // Address and GUID are both strings, so swapping them would still compile; the address comes
    // first.
    engine::Assets::RegisterTemplate(std::string(kSceneManagerAddress), std::string(kSceneManagerGuid),
                                     &BuildSceneManager);
    engine::Assets::RegisterTemplate(std::string(kSimpleAudioManagerAddress),
                                     std::string(kSimpleAudioManagerGuid), &BuildSimpleAudioManager);
    engine::Assets::RegisterTemplate(std::string(kFirebaseAppAddress), std::string(kFirebaseAppGuid),
                                     &BuildFirebaseApp);
    engine::Assets::RegisterTemplate(std::string(kGameAnalyticsAddress), std::string(kGameAnalyticsGuid),
                                     &BuildGameAnalyticsObject);
    engine::Assets::RegisterTemplate(std::string(kMediationManagerAddress),
                                     std::string(kMediationManagerGuid),
                                     ManagerTemplate<MediationManager>("MediationManager"));
    engine::Assets::RegisterTemplate(std::string(kRemoteConfigAddress), std::string(kRemoteConfigGuid),
                                     ManagerTemplate<RemoteConfig>("RemoteConfig"));
    engine::Assets::RegisterTemplate(std::string(kGameAnalyticsRemoteConfigAddress),
                                     std::string(kGameAnalyticsRemoteConfigGuid),
                                     ManagerTemplate<GameAnalyticsRemoteConfig>("GameAnalyticsRemoteConfig"));
    engine::Assets::RegisterTemplate(std::string(kNetworkManagerAddress), std::string(kNetworkManagerGuid),
                                     ManagerTemplate<NetworkManager>("NetworkManager"));
    engine::Assets::RegisterTemplate(std::string(kPerformanceMonitorAddress),
                                     std::string(kPerformanceMonitorGuid),
                                     ManagerTemplate<PerformanceMonitor>("PerformanceMonitor"));
    SplashScenes::Register();
    SettingsScreenAssets::Register();
    SampleClearScene::Register();
    SampleShopScene::Register();
    SampleStageSelectScene::Register();
}

} // namespace KestrelFramework::Fw

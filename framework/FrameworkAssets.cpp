#include "framework/FrameworkAssets.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioMixer.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/core/ProjectSettings.h"
#include "framework/scenes/SceneManager.h"

namespace KestrelFramework::Fw {

namespace {

// Failures throw: the catalogue turns the text into the load's one error line, which names the file.
std::shared_ptr<engine::Asset> LoadProjectSettings(const engine::AssetSource& source) {
    const std::string what = source.path.string();
    nlohmann::ordered_json data;
    try {
        data = nlohmann::ordered_json::parse(source.ReadText());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("project settings " + what + ": malformed JSON: " + error.what());
    }
    if (!data.is_object()) {
        throw std::runtime_error("project settings " + what + ": the file must hold one JSON object");
    }
    return std::make_shared<ProjectSettings>(std::move(data), what);
}

engine::SceneObject& BuildSceneManager(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateRoot("SceneManager");
    root.AddComponent<SceneManager>();
    return root;
}

// The game's one mixer: the audio manager's master parameter lives on its Master group.
engine::SceneObject& BuildSimpleAudioManager(engine::TemplateContext& context) {
    engine::SceneObject& root = context.CreateRoot("SimpleAudioManager");
    auto& manager = root.AddComponent<SimpleAudioManager>();
    auto mixer = engine::Assets::WaitForCompletion<engine::AudioMixer>(
        std::string(AudioManagerBase::GameMixerAddress));
    if (mixer) {
        manager.SetMixer(mixer.Value());
    }
    return root;
}

} // namespace

void FrameworkAssets::RegisterAssets() {
    engine::Assets::RegisterLoader(std::string(ProjectSettings::kAssetType), &LoadProjectSettings);
    engine::Assets::RegisterTemplate(std::string(kSceneManagerAddress), std::string(kSceneManagerGuid),
                                     &BuildSceneManager);
    engine::Assets::RegisterTemplate(std::string(kSimpleAudioManagerAddress),
                                     std::string(kSimpleAudioManagerGuid), &BuildSimpleAudioManager);
}

} // namespace KestrelFramework::Fw

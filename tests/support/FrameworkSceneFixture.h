#pragma once
// A booted framework for the content-scene tests: a temporary data folder, the shipped catalogue,
// the framework's assets and the settings screen registered, and a system scene (placeholder
// camera, context) started with test project settings that list the managers a test asks for.
// Restart() ends the run the way a player leaving would (pause, background write) and boots a new
// engine on the same data folder with every process-wide slot reset.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/TestReset.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/FrameworkAssets.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SettingsScreenAssets.h"
#include "framework/storage/LocalPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace scenetest {

namespace Fw = KestrelFramework::Fw;

inline std::string SceneManagerGuid() {
    return std::string(Fw::FrameworkAssets::kSceneManagerGuid);
}
inline std::string AudioManagerGuid() {
    return std::string(Fw::FrameworkAssets::kSimpleAudioManagerGuid);
}

class FrameworkSceneFixture : public enginetest::EngineFixture {
protected:
    static constexpr const char* kSystemScene = "System";

    // Registers everything and boots; the context is published when it returns.
    void Boot(std::vector<std::string> managers = {SceneManagerGuid(), AudioManagerGuid()},
              std::string applicationName = "Quillon") {
        managers_ = managers;
        applicationName_ = applicationName;
        Register();
        engine::SceneRegistry::Register(kSystemScene, [](engine::Scene&) {
            engine::SceneObject::Create("Main Camera").AddComponent<engine::Camera>();
            engine::SceneObject::Create("System").AddComponent<Fw::Context>();
        });
        auto load = engine::SceneRegistry::LoadSceneAsync(kSystemScene, false);
        Run(std::move(load));
        ASSERT_NE(Fw::Context::Published(), nullptr);
    }

    // Catalogue and code assets without the system scene (a test that boots by hand).
    void Register() {
        engine::FileSystem::SetPersistentDataPath(data_.Path());
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        ASSERT_TRUE(engine::Assets::LoadCatalog());
        Fw::FrameworkAssets::RegisterAssets();
        auto settings = std::make_shared<Fw::ProjectSettings>();
        settings->applicationName = applicationName_;
        if (!startupScene_.empty()) {
            settings->startupScene = startupScene_;
        }
        for (const std::string& guid : managers_) {
            settings->managerSettings._managers.emplace_back(Fw::ManagerSettings::Entry::value_type(guid));
        }
        engine::Assets::RegisterCode(std::string(Fw::ProjectSettings::kResourcePath),
                                     std::string(Fw::ProjectSettings::kAssetType),
                                     [settings] { return settings; });
    }

    // The app goes to the background (the store writes on its worker), the process ends, and the
    // game starts again from the same data folder.
    void Restart() {
        GetEngine().PostApplicationPause(true);
        Step();
        Fw::LocalPrefs::WaitForBackgroundWrites();
        Shutdown();
        Fw::LocalPrefs::Close();
        engine::TestReset::RunAll();
        engine_ = std::make_unique<engine::Engine>();
        Boot(managers_, applicationName_);
    }

    Fw::Context& GetContext() { return *Fw::Context::Published(); }
    Fw::SceneManager& GetSceneManager() { return *GetContext().SceneManager(); }

    // Steps until the task is done (at most 60 frames) and answers it.
    template <class T> T Run(engine::Task<T> task) {
        for (int frame = 0; frame < 60 && !task.IsDone(); ++frame) {
            Step();
        }
        EXPECT_TRUE(task.IsDone());
        return task.Result();
    }

    // The first object of that name in the loaded scenes, depth first.
    static engine::SceneObject* Find(const std::string& name) {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes()) {
            for (engine::SceneObject* root : scene->Roots()) {
                if (engine::SceneObject* found = FindBelow(*root, name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }

    enginetest::TempFolder data_;
    // What the next Restart() boots with.
    std::vector<std::string> managers_{SceneManagerGuid(), AudioManagerGuid()};
    std::string applicationName_ = "Quillon";
    std::string startupScene_; // empty: the settings' own

private:
    static engine::SceneObject* FindBelow(engine::SceneObject& object, const std::string& name) {
        if (object.Name() == name) {
            return &object;
        }
        for (const auto& child : object.Children()) {
            if (engine::SceneObject* found = FindBelow(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }
};

} // namespace scenetest

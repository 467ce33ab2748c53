#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneRegistry.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/core/Context.h"
#include "framework/platform/PlatformServices.h"
#include "framework/scenes/SceneManager.h"
#include "framework/storage/LocalPrefs.h"
#include "game/app/ApplicationManager.h"
#include "game/app/Boot.h"
#include "support/BootFixture.h"
#include "support/TempFolder.h"

namespace {

// On a data folder of this process's own: test processes running side by side never share one.
engine::RunOptions Headless(int frames) {
    static const enginetest::TempFolder data;
    return startupflow::Options(data, true, frames);
}

TEST(Boot, LoadsTheSystemSceneAndRunsItsFrames) {
    // Without a splash or start-up scene the system scene stays the active one.
    const startupflow::StartupAssets assets("", "");
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Headless(10), assets.Config());
    ASSERT_TRUE(session.Ok());
    EXPECT_EQ(session.Run(), 0);
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("System"));
    EXPECT_EQ(session.GetEngine().ActiveScene().Name(), "System");
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "system scene started"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

// The real system scene: its context opens the store, restores what the settings screen stored,
// creates the shipped manager list under itself and publishes itself.
TEST(Boot, TheSystemSceneContextRestoresTheStoreAndPublishesTheShippedManagers) {
    namespace Fw = KestrelFramework::Fw;
    enginetest::TempFolder data;
    engine::FileSystem::SetPersistentDataPath(data.Path());
    Fw::LocalPrefs::Init();
    Fw::LocalPrefs::SetBool(Fw::Context::kVibrationKey, false);
    Fw::LocalPrefs::SetFloat(Fw::Context::kMasterVolumeKey, 0.25f);
    Fw::LocalPrefs::Save();
    Fw::LocalPrefs::Close();

    engine::LogCapture capture;
    auto options = Headless(3);
    options.dataDir = data.Path().string();
    Orrin::Game::BootSession session(options);
    ASSERT_TRUE(session.Ok());
    EXPECT_EQ(session.Run(), 0);

    Fw::Context* context = Fw::Context::Published();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->GetSceneObject().Name(), "System");
    EXPECT_TRUE(Fw::LocalPrefs::IsOpen());
    EXPECT_FALSE(Fw::PlatformServices::Vibration().Enabled());
    ASSERT_NE(context->SceneManager(), nullptr);
    ASSERT_NE(context->AudioManager(), nullptr);
    EXPECT_EQ(context->GetManager<Fw::AudioManagerBase>(), context->AudioManager());
    EXPECT_FLOAT_EQ(context->AudioManager()->MasterVolume(), 0.25f);
    // In list order, under the context's object.
    EXPECT_EQ(&context->SceneManager()->GetSceneObject(), &context->GetSceneObject().Child(0));
    EXPECT_EQ(&context->AudioManager()->GetSceneObject(), &context->GetSceneObject().Child(1));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

TEST(Boot, MalformedProjectSettingsStopStartUpWithOneLineNamingTheFile) {
    enginetest::TempFolder assets;
    assets.Write("catalog.json", R"({"assets": [{"address": "settings/project", "type": "project-settings",
                                                  "file": "settings/project.json"}]})");
    const auto file = assets.Write("settings/project.json", R"({"applicationName": "Quillon", )");
    engine::LogCapture capture;
    Orrin::Game::BootConfig config;
    config.assetsRoot = assets.Path();
    Orrin::Game::BootSession session(Headless(5), config);
    EXPECT_FALSE(session.Ok());
    EXPECT_EQ(session.Run(), 1);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, file.string()), 1u);
    EXPECT_TRUE(capture.Contains("start-up stopped"));
}

TEST(Boot, AMissingCatalogueStopsStartUpWithOneLineAndExitCodeOne) {
    engine::LogCapture capture;
    Orrin::Game::BootConfig config;
    config.assetsRoot = std::filesystem::temp_directory_path() / "quillon-no-assets-here";
    Orrin::Game::BootSession session(Headless(5), config);
    EXPECT_FALSE(session.Ok());
    EXPECT_EQ(session.Run(), 1);
    EXPECT_TRUE(capture.Contains("catalog.json"));
    EXPECT_TRUE(capture.Contains("start-up stopped"));
}

} // namespace

namespace {

TEST(Boot, HeadlessRunWritesTheLastFrameAsPng) {
    auto options = Headless(40);
    const auto path = std::filesystem::path(options.dataDir) / "last-frame.png";
    std::filesystem::remove(path);
    options.screenshotPath = path.string();
    // No splash and no start-up scene: the system scene's placeholder stays in view.
    const startupflow::StartupAssets assets("", "");
    Orrin::Game::BootSession session(options, assets.Config());
    ASSERT_TRUE(session.Ok());
    // The application root covers the screen until a scene reveals it; no scene does here.
    for (int i = 0; i < 3; ++i) {
        session.GetEngine().Step(1.0f / 60.0f);
    }
    auto* root = Orrin::Game::ApplicationManager::Instance();
    ASSERT_NE(root, nullptr);
    root->SetLoadingScreen(false);
    auto revealed = root->LoadedScene();
    EXPECT_EQ(session.Run(), 0);
    EXPECT_TRUE(revealed.IsDone());
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_NE(session.GetRenderer(), nullptr);
    // The coin sits at the canvas centre, slightly above (probed left of its glyph); the corner shows the
    // camera's backdrop.
    const auto coin = session.GetRenderer()->ReadCanvasPixel({505.0f, 1017.0f});
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 140);
    EXPECT_LT(coin.b, 120);
    const auto corner = session.GetRenderer()->ReadCanvasPixel({20.0f, 20.0f});
    EXPECT_LT(corner.r, 60);
    EXPECT_GT(corner.b, corner.r);
}

} // namespace

#include "engine/di/RootScope.h"
#include "game/save/SaveDataManager.h"

namespace {

TEST(Boot, TheRootScopeHoldsOneSaveDataManager) {
    Orrin::Game::BootSession session(Headless(2));
    ASSERT_TRUE(session.Ok());
    auto& resolver = engine::di::RootScope::Get().GetResolver();
    auto& first = resolver.Resolve<Orrin::Game::SaveDataManager>();
    auto& second = resolver.Resolve<Orrin::Game::SaveDataManager>();
    EXPECT_EQ(&first, &second);
}

} // namespace

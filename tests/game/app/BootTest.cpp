#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/render/Renderer.h"
#include "game/app/Boot.h"

namespace {

engine::RunOptions Headless(int frames) {
    engine::RunOptions options;
    options.headless = true;
    options.fixedDelta = true;
    options.frames = frames;
    options.dataDir = (std::filesystem::temp_directory_path() / "quillon-boot-test").string();
    return options;
}

TEST(Boot, LoadsTheSystemSceneAndRunsItsFrames) {
    engine::LogCapture capture;
    Orrin::Game::BootSession session(Headless(10));
    ASSERT_TRUE(session.Ok());
    EXPECT_EQ(session.Run(), 0);
    EXPECT_TRUE(engine::SceneRegistry::IsLoaded("System"));
    EXPECT_EQ(session.GetEngine().ActiveScene().Name(), "System");
    EXPECT_EQ(capture.Count(engine::LogLevel::Info, "system scene started"), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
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
    auto options = Headless(30);
    const auto path = std::filesystem::temp_directory_path() / "quillon-boot-test" / "last-frame.png";
    std::filesystem::remove(path);
    options.screenshotPath = path.string();
    Orrin::Game::BootSession session(options);
    ASSERT_TRUE(session.Ok());
    EXPECT_EQ(session.Run(), 0);
    ASSERT_TRUE(std::filesystem::exists(path));
    ASSERT_NE(session.GetRenderer(), nullptr);
    // The coin sits at the canvas centre, slightly above (probed left of its glyph); the corner shows the camera's backdrop.
    const auto coin = session.GetRenderer()->ReadCanvasPixel({505.0f, 1017.0f});
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 140);
    EXPECT_LT(coin.b, 120);
    const auto corner = session.GetRenderer()->ReadCanvasPixel({20.0f, 20.0f});
    EXPECT_LT(corner.r, 60);
    EXPECT_GT(corner.b, corner.r);
}

} // namespace

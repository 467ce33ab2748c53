// The start-up in a real window on SDL's offscreen video driver: screenshots of the logo splash
// and of the start-up scene after it, checked by probing pixels where the logo must be.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/Renderer.h"
#include "framework/scenes/SplashScenes.h"
#include "game/app/ApplicationManager.h"
#include "support/BootFixture.h"
#include "support/ScopedEnv.h"

namespace {

using namespace startupflow;
using engine::SceneRegistry;

const std::string kLogo(Fw::SplashScenes::kLogoScene);

// Canvas points (1080 x 1920, y-up): left of the emblem's centre, inside its teal disc (the logo
// camera's field of view puts 518.5 canvas pixels in a world unit at the logo's distance), and a
// corner that only the backdrop covers.
const engine::Vector2 kEmblem{360.0f, 1064.0f};
const engine::Vector2 kCorner{40.0f, 40.0f};
// Where the system scene's placeholder shows its coin; it must go with the placeholder camera.
const engine::Vector2 kPlaceholderCoin{540.0f, 1017.0f};

std::filesystem::path ScreenshotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
}

bool IsWhite(engine::Rgba8 c) {
    return c.r > 245 && c.g > 245 && c.b > 245;
}
bool IsTeal(engine::Rgba8 c) {
    return c.r < 90 && c.g > 80 && c.b > 80 && c.g > c.r + 40;
}
bool IsBackdrop(engine::Rgba8 c) {
    return c.r > 235 && c.g > 232 && c.b > 220 && c.b < 245;
}
bool IsProbeGreen(engine::Rgba8 c) {
    return c.g > 180 && c.r < 60 && c.b < 80;
}

std::string Describe(engine::Rgba8 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

TEST(StartupFlowWindow, TheLogoShowsAtItsTimeAndGivesWayToTheStartupScene) {
    const enginetest::ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    const enginetest::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    StartupAssets assets(kLogo, kProbeScene);
    enginetest::TempFolder data;
    RegisterProbeScene();
    Orrin::Game::BootSession session(Options(data, false), assets.Config());
    ASSERT_TRUE(session.Ok());
    engine::Renderer* renderer = session.GetRenderer();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->Kind(), engine::RendererKind::Window);
    renderer->SetRetainLastFrame(true);
    const auto folder = ScreenshotFolder();
    FlowRecorder flow(session);

    ASSERT_TRUE(flow.StepUntil([] { return SceneRegistry::IsLoaded(kLogo); }, 120));
    // The first frames: the cover hides everything.
    flow.Step(3);
    EXPECT_TRUE(renderer->SavePng((folder / "startup-logo-covered.png").string()));
    EXPECT_TRUE(IsWhite(renderer->ReadCanvasPixel(kEmblem))) << Describe(renderer->ReadCanvasPixel(kEmblem));

    // 1.5 s in: the cover has cleared, the emblem stands on the backdrop.
    flow.Step(87);
    EXPECT_TRUE(renderer->SavePng((folder / "startup-logo.png").string()));
    EXPECT_TRUE(IsTeal(renderer->ReadCanvasPixel(kEmblem))) << Describe(renderer->ReadCanvasPixel(kEmblem));
    EXPECT_TRUE(IsBackdrop(renderer->ReadCanvasPixel(kCorner)))
        << Describe(renderer->ReadCanvasPixel(kCorner));

    // 3.0 s in: the cover is closing again.
    flow.Step(90);
    EXPECT_FALSE(IsTeal(renderer->ReadCanvasPixel(kEmblem))) << Describe(renderer->ReadCanvasPixel(kEmblem));

    ASSERT_TRUE(flow.StepUntil([] { return SceneRegistry::IsLoaded(kProbeScene); }, 60));
    // What a battle scene does once it is ready: the loading screen goes and the fade opens.
    Orrin::Game::ApplicationManager* root = Orrin::Game::ApplicationManager::Instance();
    ASSERT_NE(root, nullptr);
    root->SetLoadingScreen(false);
    auto revealed = root->LoadedScene();
    ASSERT_TRUE(flow.StepUntil([&revealed] { return revealed.IsDone(); }, 120));
    EXPECT_TRUE(renderer->SavePng((folder / "startup-scene.png").string()));
    EXPECT_TRUE(IsProbeGreen(renderer->ReadCanvasPixel(kEmblem)))
        << Describe(renderer->ReadCanvasPixel(kEmblem));
    EXPECT_TRUE(IsProbeGreen(renderer->ReadCanvasPixel(kCorner)))
        << Describe(renderer->ReadCanvasPixel(kCorner));
    EXPECT_TRUE(IsProbeGreen(renderer->ReadCanvasPixel(kPlaceholderCoin)))
        << Describe(renderer->ReadCanvasPixel(kPlaceholderCoin));
}

// The shipped settings: after the logo the battle scene reveals itself; a fresh run's first wave
// opens on the shop's window with its start button, over the battle and its dark card lane.
TEST(StartupFlowWindow, TheShippedStartUpEndsOnTheBattleSceneShowingTheShop) {
    const enginetest::ScopedEnv video("SDL_VIDEODRIVER", "offscreen");
    const enginetest::ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    enginetest::TempFolder data;
    Orrin::Game::BootSession session(Options(data, false));
    ASSERT_TRUE(session.Ok());
    engine::Renderer* renderer = session.GetRenderer();
    ASSERT_NE(renderer, nullptr);
    renderer->SetRetainLastFrame(true);
    FlowRecorder flow(session);

    const auto revealed = [] {
        Orrin::Game::ApplicationManager* root = Orrin::Game::ApplicationManager::Instance();
        return SceneRegistry::IsLoaded("Battle") && root && root->ProcessingMaskObject() &&
               !root->ProcessingMaskObject()->ActiveSelf();
    };
    ASSERT_TRUE(flow.StepUntil(revealed, 480));
    flow.Step(2);
    EXPECT_TRUE(renderer->SavePng((ScreenshotFolder() / "startup-battle.png").string()));

    // A first run's compact window: its violet body at the centre, the orange start button at its
    // foot, the lane's dark panel in the corner.
    const engine::Rgba8 window = renderer->ReadCanvasPixel({540.0f, 960.0f});
    EXPECT_TRUE(window.b > window.r && window.r > window.g && window.b > 90) << Describe(window);
    // The start button's face (460 x 130 around canvas (540, 850)) is orange over a third of it at least; its
    // label's dark outline covers the rest, so count rather than probe one point.
    int orange = 0;
    int probed = 0;
    for (float x = 330.0f; x <= 750.0f; x += 20.0f) {
        for (float y = 800.0f; y <= 900.0f; y += 10.0f) {
            const engine::Rgba8 c = renderer->ReadCanvasPixel({x, y});
            orange += (c.r > 200 && c.g > 80 && c.g < 190 && c.b < 90) ? 1 : 0;
            ++probed;
        }
    }
    EXPECT_GT(orange * 3, probed) << orange << " of " << probed << " points of the start button are orange";
    const engine::Rgba8 lane = renderer->ReadCanvasPixel(kCorner);
    EXPECT_TRUE(lane.r < 90 && lane.g < 90 && lane.b < 110) << Describe(lane);
}

} // namespace

/*
 * Draws each battle background with the software renderer and reads pixels back, to check that a
 * scroll moves the picture and leaves the battlefield covered. The fixture sets up the renderer,
 * the render system and the camera before the test builds the canvas. From there control runs one
 * way: the test writes to the state, the presenter passes it to the view, and stepped frames
 * produce the pixels that At reads. Readings therefore have to follow the steps whose result they
 * are meant to show.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/menus/hud/HudTestSupport.h"
#include "game/battle/menus/maincanvas/MainCanvas.h"
#include "game/battle/menus/maincanvas/MainCanvasTemplate.h"
#include "game/battle/units/background/BattleBgPresenter.h"
#include "game/battle/units/background/BattleBgState.h"
#include "game/battle/units/background/BattleBgView.h"

namespace {

namespace Battle = Orrin::Game::Quillon::Battle;
using Battle::MainCanvasTemplate;

// A power of two, so adding frames up brings no rounding: 48 of them are exactly 0.75 s.
constexpr float Frame = 1.0f / 64.0f;

// Each world's background on the battle canvas, drawn as the player sees it half-way through a
// walk (the scroll has carried the picture's seam to the middle of the screen), written as PNG.
class BattleBgRenderTest : public hudtest::HudFixture, public testing::WithParamInterface<int> {
protected:
    BattleBgRenderTest() {
        LoadArt();
        engine::SoftwareRendererOptions options;
        // The output takes the canvas's reference size, so one reference unit corresponds to one
        // pixel.
        options.width = static_cast<int>(MainCanvasTemplate::ReferenceSize.x);
        options.height = static_cast<int>(MainCanvasTemplate::ReferenceSize.y);
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
        auto& cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(5.0f);
    }
    ~BattleBgRenderTest() override {
        // The render system holds a raw pointer to the renderer and was built on the engine, so it
        // goes first, while both still exist.
        renderSystem.reset();
        Shutdown();
    }
    // Takes coordinates from the canvas centre and shifts them to a corner origin: (0, 0) reads
    // the middle, and an x of minus half the reference width reads column 0.
    engine::Rgba8 At(float x, float y) {
        return renderer->ReadCanvasPixel(
            {x + MainCanvasTemplate::ReferenceSize.x / 2.0f, y + MainCanvasTemplate::ReferenceSize.y / 2.0f});
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
};

TEST_P(BattleBgRenderTest, AWorldsBackgroundScrollsAcrossTheBattlefieldWithoutAGap) {
    engine::LogCapture capture;
    Battle::MainCanvas& canvas = MainCanvasTemplate::Build(nullptr);
    Battle::BattleBgState state;
    Battle::BattleBgPresenter presenter(*canvas.BattleBgView(), state);
    state.ChangeBg(GetParam());
    Steps(2, Frame);
    // Rows across the hills and the far field, at rest.
    auto rows = [this] {
        std::vector<engine::Rgba8> pixels;
        // Five rows (420 to 560 by 35) of 107 columns (-530 to 530 by 10) give 535 samples, in the
        // same order on each call, so two readings can be compared index by index.
        for (float y = 420.0f; y <= 560.0f; y += 35.0f) {
            for (float x = -530.0f; x <= 530.0f; x += 10.0f) {
                pixels.push_back(At(x, y));
            }
        }
        return pixels;
    };
    Step(Frame);
    const std::vector<engine::Rgba8> atRest = rows();
    state.StartScroll();
    Steps(48, Frame); // half-way
    const std::string path = testing::TempDir() + "battle-bg-world-" + std::to_string(GetParam()) + ".png";
    ASSERT_TRUE(engine::Screenshot::Write(renderer.get(), path));
    std::printf("world %d's background, half-way through a walk: %s\n", GetParam(), path.c_str());

    // The whole battlefield shows the picture: nothing of the camera's clear colour, nothing of the
    // placeholder, all the way across.
    for (float x = -530.0f; x <= 530.0f; x += 20.0f) {
        for (float y = -300.0f; y <= 820.0f; y += 40.0f) {
            const engine::Rgba8 p = At(x, y);
            EXPECT_EQ(p.a, 255);
            // Strong red and blue with hardly any green is magenta, the placeholder's colour.
            EXPECT_FALSE(p.r > 230 && p.g < 40 && p.b > 230) << x << ", " << y;
        }
    }
    // The picture has moved under the screen: much of what those rows show has changed.
    const std::vector<engine::Rgba8> halfWay = rows();
    std::size_t changed = 0;
    for (std::size_t i = 0; i < atRest.size(); ++i) {
        // The three channel differences are summed, from 0 to 765. A shift of 10 in each channel
        // gives 30 and does not count as changed; 31 does.
        const int step = std::abs(atRest[i].r - halfWay[i].r) + std::abs(atRest[i].g - halfWay[i].g) +
                         std::abs(atRest[i].b - halfWay[i].b);
        changed += step > 30 ? 1 : 0;
    }
    // Of 535 samples, more than 107 must differ.
    EXPECT_GT(changed, atRest.size() / 5);
    // With the 48 frames before, this makes 108, past the 96 that a scroll of 1.5 s takes.
    Steps(60, Frame);
    EXPECT_EQ(state.ScrollStatus().Value(), Battle::BgScrollStatus::Stopped);
    // Disposed before the log is checked, so that anything logged by the teardown counts too.
    presenter.Dispose();
    EXPECT_TRUE(capture.Entries().empty()) << capture.Entries().front().text;
}

INSTANTIATE_TEST_SUITE_P(Worlds, BattleBgRenderTest, testing::Values(1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                             return "World" + std::to_string(info.param);
                         });

} // namespace

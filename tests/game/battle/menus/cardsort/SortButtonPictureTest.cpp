// The sort button drawn headless, once per order, kept as PNG beside the test binary
// (screenshots/) and probed on its arrow: green and rising when ascending, orange and falling when
// descending. Real taps through the pointer simulator flip it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerInputModule.h"
#include "engine/input/PointerSimulator.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "game/battle/menus/cardsort/SortButtonPresenter.h"
#include "game/battle/menus/cardsort/SortButtonTemplate.h"
#include "game/battle/menus/cardsort/SortButtonView.h"
#include "game/battle/menus/cardsort/SortState.h"
#include "game/battle/menus/hud/HudTestSupport.h"

namespace {

using Orrin::Game::Quillon::Battle::SortButtonPresenter;
using Orrin::Game::Quillon::Battle::SortButtonTemplate;
using Orrin::Game::Quillon::Battle::SortButtonView;
using Orrin::Game::Quillon::Battle::SortOrder;
using Orrin::Game::Quillon::Battle::SortState;

constexpr int Side = 1080; // the picture: at the reference width, one pixel a canvas unit
constexpr engine::Vector2 ButtonSize{240.0f, 240.0f};
constexpr float IconScale =
    (240.0f - 2.0f * SortButtonTemplate::IconInset) / 96.0f; // canvas units a pixel of art

std::filesystem::path ScreenshotFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
}
std::string Describe(engine::Rgba8 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}
bool Green(engine::Rgba8 c) {
    return c.g > c.r + 40 && c.g > c.b + 20;
}
bool Orange(engine::Rgba8 c) {
    return c.r > 170 && c.r > c.g + 60 && c.b < 90;
}

class SortButtonPicture : public hudtest::HudFixture {
protected:
    SortButtonPicture() {
        InstallSounds();
        LoadArt();
        engine::SceneObject& events = engine::SceneObject::Create("EventSystem");
        events.AddComponent<engine::input::EventSystem>();
        events.AddComponent<engine::input::PointerInputModule>();
        engine::SoftwareRendererOptions options;
        options.width = Side;
        options.height = Side;
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
        view = &SortButtonTemplate::Build(*canvasObject, {0.0f, 0.0f}, ButtonSize);
    }
    ~SortButtonPicture() override { renderSystem.reset(); }

    // The pixel under a point of the icon's art (96 x 96, y-up from its bottom-left corner).
    engine::Rgba8 ArtPixel(engine::Vector2 art) {
        return renderer->ReadCanvasPixel(
            {Side / 2.0f + (art.x - 48.0f) * IconScale, Side / 2.0f + (art.y - 48.0f) * IconScale});
    }
    void Save(const std::string& name) {
        std::filesystem::create_directories(ScreenshotFolder());
        ASSERT_TRUE(renderer->SavePng((ScreenshotFolder() / name).string()));
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
    SortButtonView* view = nullptr;
    SortState state;
};

TEST_F(SortButtonPicture, EachTapShowsTheIconOfTheNewOrder) {
    engine::LogCapture capture;
    SortButtonPresenter presenter(*view, state);
    engine::input::PointerSimulator pointer(GetEngine());
    // The arrow's head, above the icon's middle when rising, and its foot below it.
    const engine::Vector2 upper{80.0f, 68.0f};
    const engine::Vector2 lower{80.0f, 28.0f};
    const auto expectIcon = [&](SortOrder order) {
        const engine::Rgba8 top = ArtPixel(upper);
        const engine::Rgba8 bottom = ArtPixel(lower);
        const bool rising = order == SortOrder::Ascending;
        EXPECT_EQ(Green(top), rising) << Describe(top);
        EXPECT_EQ(Green(bottom), rising) << Describe(bottom);
        EXPECT_EQ(Orange(top), !rising) << Describe(top);
        EXPECT_EQ(Orange(bottom), !rising) << Describe(bottom);
    };

    Steps(2);
    Save("sort-button-ascending.png");
    expectIcon(SortOrder::Ascending);

    ASSERT_TRUE(pointer.Tap(view->GetSceneObject()));
    EXPECT_EQ(state.GetOrder(), SortOrder::Descending);
    EXPECT_EQ(ButtonSoundsPlaying(), 1);
    Steps(2);
    Save("sort-button-descending.png");
    expectIcon(SortOrder::Descending);

    ASSERT_TRUE(pointer.Tap(view->GetSceneObject()));
    EXPECT_EQ(state.GetOrder(), SortOrder::Ascending);
    Steps(2);
    expectIcon(SortOrder::Ascending);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    presenter.Dispose();
}

} // namespace

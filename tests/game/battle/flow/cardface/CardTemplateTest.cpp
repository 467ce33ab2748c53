#include "game/battle/flow/cardface/CardTemplate.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "CardFaceTestSupport.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "support/UiTestSupport.h"

namespace Orrin::Game::Quillon::Battle {
namespace {

using cardfacetest::CardFaceFixture;

constexpr float CanvasWidth = 1080.0f;
constexpr float CanvasHeight = 1920.0f;

// The faces drawn by the headless renderer at the reference size (one pixel per canvas unit).
class CardFacePicture : public CardFaceFixture {
protected:
    CardFacePicture() {
        engine::SoftwareRendererOptions options;
        options.width = static_cast<int>(CanvasWidth);
        options.height = static_cast<int>(CanvasHeight);
        options.canvasWidth = CanvasWidth;
        options.canvasHeight = CanvasHeight;
        renderer = engine::SoftwareRenderer::Create(options);
        renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
    }
    ~CardFacePicture() override { renderSystem.reset(); }

    // A canvas point from a position given from the canvas's centre.
    static engine::Vector2 FromCentre(engine::Vector2 position) {
        return {CanvasWidth / 2.0f + position.x, CanvasHeight / 2.0f + position.y};
    }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    std::unique_ptr<engine::RenderSystem> renderSystem;
};

struct LevelLook {
    int cardId;
    engine::Rgba8 frame; // the border's main colour, at mid-height
};

TEST_F(CardFacePicture, EachLevelHasItsFrameColourAndTheMarksDraw) {
    ASSERT_NE(renderer, nullptr);
    engine::LogCapture capture;
    const std::array<LevelLook, 5> levels{{{101, {0x8E, 0x9A, 0xAB, 255}},
                                           {202, {0x43, 0xA8, 0x52, 255}},
                                           {303, {0x2F, 0x80, 0xD9, 255}},
                                           {404, {0x9A, 0x4F, 0xD0, 255}},
                                           {505, {0xE5, 0xA2, 0x21, 255}}}};
    std::array<engine::Vector2, 5> centres{};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        centres[i] = {-432.0f + 216.0f * static_cast<float>(i), 400.0f};
        ASSERT_NE(
            CreateNow(levels[i].cardId, &Cell("Cell" + std::to_string(i), centres[i], {200.0f, 280.0f})),
            nullptr);
    }
    // The marks, on a grid cell and on a pickup-size cell.
    auto marked = CreateNow(105, &Cell("Marked", {-300.0f, 0.0f}, {200.0f, 280.0f}));
    auto picked = CreateNow(203, &Cell("Picked", {150.0f, -40.0f}, {300.0f, 420.0f}));
    ASSERT_NE(marked, nullptr);
    ASSERT_NE(picked, nullptr);
    marked->Focus().SetValue(true);
    marked->KeepVisible().SetValue(true);
    marked->SellingPriceVisible().SetValue(true);
    picked->Focus().SetValue(true);
    picked->SellingPriceVisible().SetValue(true);
    Steps(3);

    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Inside the border's outline, left of the inner bevel, half-way up the face.
        const engine::Vector2 probe = FromCentre({centres[i].x - 100.0f + 8.5f, centres[i].y});
        EXPECT_TRUE(uitest::Near(renderer->ReadCanvasPixel(probe), levels[i].frame)) << "level " << i + 1;
    }
    // The focus frame's yellow just outside the face, the keep badge's green at the top right.
    const engine::Vector2 marks{-300.0f, 0.0f};
    const engine::Rgba8 focus = renderer->ReadCanvasPixel(FromCentre({marks.x - 100.0f - 2.0f, marks.y}));
    EXPECT_GT(focus.r, 220);
    EXPECT_GT(focus.g, 180);
    EXPECT_LT(focus.b, 90);
    const engine::Rgba8 keep =
        renderer->ReadCanvasPixel(FromCentre({marks.x + 78.0f, marks.y + 68.0f - 16.0f}));
    EXPECT_GT(keep.g, keep.r + 40);
    EXPECT_GT(keep.g, keep.b + 40);

    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    EXPECT_TRUE(renderer->SavePng((folder / "screenshots" / "card-faces.png").string()));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0u);
}

} // namespace
} // namespace Orrin::Game::Quillon::Battle

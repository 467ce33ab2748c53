/*
 * Draws one scene covering images, a mask, a canvas group, text and a grid, then reads pixels back
 * to check what reached the screen. The fixture's constructor builds the scene under the canvas it
 * inherits, and a test calls Step() to lay out and draw it before probing canvas points with At().
 * A second test adds two more canvases to check how sorting order and creation order decide what
 * is on top. A separate parameterised test needs no drawing: it changes the screen size and match
 * value, then checks the scale, the root rect and the conversion between screen and canvas points.
 */
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Rgba8;
using engine::Vector2;
using engine::ui::Image;
using engine::ui::ImageType;
using uitest::Near;

const Rgba8 kBlue{0, 0, 255, 255};
const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kGreen{0, 255, 0, 255};
const Rgba8 kYellow{255, 255, 0, 255};
const Rgba8 kWhite{255, 255, 255, 255};

// 30 x 30 pixels: a 10-pixel yellow border around a green centre, sliced at the border.
std::shared_ptr<engine::Sprite> FramedSprite() {
    engine::Image pixels(30, 30, kYellow);
    for (int y = 10; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            pixels.At(x, y) = kGreen;
        }
    }
    auto texture = engine::Texture::FromImage(pixels, "framed");
    return std::make_shared<engine::Sprite>(texture, Rect(0.0f, 0.0f, 30.0f, 30.0f), Vector2(0.5f, 0.5f),
                                            100.0f, engine::Vector4(10.0f, 10.0f, 10.0f, 10.0f), "framed");
}

// Elements sit at fixed canvas positions that the probes in the tests repeat as plain numbers, so
// moving or resizing one here means updating its probes too. Creation order also matters, since a
// later sibling is drawn over an earlier one: the blue background has to come first.
class CanvasFixtureScene : public uitest::UiFixture {
protected:
    CanvasFixtureScene() {
        Fill("Background", *canvasObject, Rect(0.0f, 0.0f, 1080.0f, 1920.0f), Color::Blue());
        Fill("Plain", *canvasObject, Rect(100.0f, 1600.0f, 200.0f, 200.0f), Color::Red());

        Image& sliced = Fill("Sliced", *canvasObject, Rect(400.0f, 1600.0f, 300.0f, 150.0f), Color::White());
        sliced.SetSprite(FramedSprite());
        // Slicing is what the probes can tell apart from stretching. Stretched over 300 units, the
        // sprite's 10-pixel border would be 100 units wide and the probe 20 units in would be
        // yellow, not green.
        sliced.SetType(ImageType::Sliced);

        Image& half =
            Fill("HalfFilled", *canvasObject, Rect(100.0f, 1300.0f, 200.0f, 200.0f), Color::White());
        half.SetType(ImageType::Filled);
        // No fill method is set here, so this image shows the default one. The probes expect white
        // for x from 100 to 200 and the blue background for the other half.
        half.SetFillAmount(0.5f);

        Image& quarter =
            Fill("QuarterRadial", *canvasObject, Rect(400.0f, 1300.0f, 200.0f, 200.0f), Color::White());
        quarter.SetType(ImageType::Filled);
        quarter.SetFillMethod(engine::ui::FillMethod::Radial360);
        quarter.SetFillAmount(0.25f); // from the bottom, clockwise: the lower-left quarter

        // Faded covers exactly the same rect and comes after this one, so its half-transparent
        // white blends with black and not with the blue background.
        Fill("Dark", *canvasObject, Rect(700.0f, 1300.0f, 300.0f, 200.0f), Color::Black());
        Image& faded = Fill("Faded", *canvasObject, Rect(700.0f, 1300.0f, 300.0f, 200.0f), Color::White());
        faded.GetSceneObject().AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.5f);

        // A mask 200 wide over a red bar 600 wide: the bar shows only inside it.
        Image& mask = Fill("Mask", *canvasObject, Rect(100.0f, 1000.0f, 200.0f, 200.0f), Color::Clear());
        mask.GetSceneObject().AddComponent<engine::ui::RectMask2D>();
        // The bar's rect is relative to the mask, so it spans x 100 to 700 and y 1050 to 1150 on
        // the canvas, while the mask ends at x 300.
        Fill("Bar", mask.GetSceneObject(), Rect(0.0f, 50.0f, 600.0f, 100.0f), Color::Red());

        auto& label = uitest::UiFixture::Box("Label", *canvasObject, {0.0f, -200.0f}, {800.0f, 120.0f})
                          .AddComponent<engine::ui::Text>();
        label.SetText("Hello");
        label.SetFontSize(80);
        label.SetAlignment(engine::ui::TextAnchor::MiddleCenter);

        // Box places by centre offset from the parent's centre: (540, 960 - 600) gives a grid
        // spanning x 240 to 840 and y 210 to 510. Its first cell therefore spans x 240 to 440 and
        // y 410 to 510, with its centre at the probed (340, 460).
        engine::SceneObject& grid = Box("Grid", *canvasObject, {0.0f, -600.0f}, {600.0f, 300.0f});
        auto& layout = grid.AddComponent<engine::ui::GridLayoutGroup>();
        layout.SetCellSize({200.0f, 100.0f});
        layout.SetConstraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
        layout.SetConstraintCount(2);
        // Three cells in two columns leave the lower-right slot empty, which the last grid probe
        // expects to show the background.
        const Color cells[] = {Color::Red(), Color::Green(), Color::Yellow()};
        for (const Color& color : cells) {
            engine::SceneObject& cell = engine::SceneObject::CreateUI("Cell", &grid);
            cell.AddComponent<Image>().SetColor(color);
        }
    }
    // Takes canvas units from the lower-left corner and reads what has been drawn, so call Step()
    // after changing the scene and before probing.
    Rgba8 At(float x, float y) { return renderer->ReadCanvasPixel({x, y}); }
};

TEST_F(CanvasFixtureScene, DrawsImagesMasksGroupsTextAndGridAsProbedPixels) {
    // Runs a frame so that the grid cells, which get no rect of their own, are placed and the
    // pixels exist to be read.
    Step();
    // Beside the test binary, in the build folder, whatever the working directory.
    const std::filesystem::path png =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "ui-screens" / "canvas-fixture.png";
    EXPECT_TRUE(renderer->SavePng(png.string()));

    EXPECT_TRUE(Near(At(200.0f, 1700.0f), kRed));
    // Sliced: the border stays 10 units wide, so 20 units in is already the centre.
    EXPECT_TRUE(Near(At(420.0f, 1675.0f), kGreen));
    EXPECT_TRUE(Near(At(404.0f, 1675.0f), kYellow));
    EXPECT_TRUE(Near(At(550.0f, 1675.0f), kGreen));
    // Half filled from the left.
    EXPECT_TRUE(Near(At(150.0f, 1400.0f), kWhite));
    EXPECT_TRUE(Near(At(250.0f, 1400.0f), kBlue));
    // A quarter of the radial sweep.
    EXPECT_TRUE(Near(At(450.0f, 1350.0f), kWhite));
    // The image's centre is (500, 1400). This probe is in the lower-right quarter and the next in
    // the upper-left, so a sweep that starts elsewhere or runs the other way fails.
    EXPECT_TRUE(Near(At(550.0f, 1350.0f), kBlue));
    EXPECT_TRUE(Near(At(450.0f, 1450.0f), kBlue));
    // The group's alpha halves white over black.
    EXPECT_TRUE(Near(At(850.0f, 1400.0f), {128, 128, 128, 255}));
    // Inside the mask the bar, beside it the background beneath.
    EXPECT_TRUE(Near(At(200.0f, 1100.0f), kRed));
    // x 500 is still within the bar's 100 to 700, so only clipping by the mask can make this blue.
    EXPECT_TRUE(Near(At(500.0f, 1100.0f), kBlue));
    // Grid cells in sibling order: two per row from the upper-left.
    EXPECT_TRUE(Near(At(340.0f, 460.0f), kRed));
    EXPECT_TRUE(Near(At(540.0f, 460.0f), kGreen));
    EXPECT_TRUE(Near(At(340.0f, 360.0f), kYellow));
    EXPECT_TRUE(Near(At(540.0f, 360.0f), kBlue));

    // Text: some light pixels inside the label's rect, none outside its block.
    const engine::Image frame = renderer->ReadPixels();
    int lit = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Rgba8 pixel = frame.At(x, y);
            // One frame pixel covers two canvas units both ways, hence the factor of 2 before
            // comparing with the label's rect. That rect is the 800 x 120 box centred at (540,
            // 760).
            const Vector2 canvasPoint(static_cast<float>(x) * 2.0f, static_cast<float>(y) * 2.0f);
            const bool inLabel = Rect(140.0f, 700.0f, 800.0f, 120.0f).Contains(canvasPoint);
            // The blue background has no red or green, so demanding both above 200 counts light
            // text pixels only.
            if (inLabel && pixel.r > 200 && pixel.g > 200) {
                ++lit;
            }
        }
    }
    // The label covers about 400 x 60 = 24000 frame pixels. The low threshold proves that text was
    // drawn without depending on exact glyph shapes.
    EXPECT_GT(lit, 100);
}

TEST_F(CanvasFixtureScene, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
    // This canvas is created after the fixture's but sorts below it: the red plain image stays.
    auto& lower = engine::SceneObject::CreateUI("Lower").AddComponent<engine::ui::Canvas>();
    lower.SetSortingOrder(-1);
    Fill("Cover", lower.GetSceneObject(), Rect(0.0f, 0.0f, 1080.0f, 1920.0f), Color::Green());
    // And this one sorts equal to the fixture's and comes later: drawn above it.
    auto& later = engine::SceneObject::CreateUI("Later").AddComponent<engine::ui::Canvas>();
    Fill("Patch", later.GetSceneObject(), Rect(150.0f, 1650.0f, 20.0f, 20.0f), Color::Yellow());
    Step();
    // Cover spans the whole canvas, so this point would be green if the canvas with order -1 were
    // drawn last. Patch ends at x 170 and y 1670 and doesn't reach it.
    EXPECT_TRUE(Near(At(200.0f, 1700.0f), kRed));
    EXPECT_TRUE(Near(At(160.0f, 1660.0f), kYellow));
}

// One row of the scaler test: screen size in pixels and match value go in, the expected scale
// factor and canvas size in units come out.
struct ScalerCase {
    Vector2 screen;
    float match;
    float scale;
    Vector2 size;
};

class CanvasScaler : public uitest::UiFixture, public testing::WithParamInterface<ScalerCase> {};

TEST_P(CanvasScaler, RootRectFollowsTheScreenThroughTheReferenceResolution) {
    const ScalerCase& c = GetParam();
    engine::Screen::SetSize(c.screen);
    canvas->SetMatchWidthOrHeight(c.match);
    // Read without a Step() in between, so the scale and the rect must follow the new screen size
    // at once.
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale);
    const Rect rect = canvasObject->GetRectTransform()->Rect();
    EXPECT_FLOAT_EQ(rect.width, c.size.x);
    EXPECT_FLOAT_EQ(rect.height, c.size.y);
    // The top centre of the screen must land on the top centre of the canvas, which also fixes
    // that y grows upwards in both. In the last row (540, 2400) divided by 1.25 gives (432, 1920).
    const Vector2 point = canvas->ScreenToCanvas({c.screen.x / 2.0f, c.screen.y});
    EXPECT_FLOAT_EQ(point.x, c.size.x / 2.0f);
    EXPECT_FLOAT_EQ(point.y, c.size.y);
    const Vector2 back = canvas->CanvasToScreen(point);
    EXPECT_FLOAT_EQ(back.x, c.screen.x / 2.0f);
}

// Match 0 scales by width and 1 by height. For 1080 x 2400 that is 1080 / 1080 = 1 with a canvas
// 2400 high, or 2400 / 1920 = 1.25 with a canvas 1080 / 1.25 = 864 wide. At 540 x 960 both ratios
// are 0.5, so any blend gives 0.5.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaler,
                         testing::Values(ScalerCase{{1080.0f, 1920.0f}, 0.0f, 1.0f, {1080.0f, 1920.0f}},
                                         ScalerCase{{540.0f, 960.0f}, 0.5f, 0.5f, {1080.0f, 1920.0f}},
                                         ScalerCase{{1080.0f, 2400.0f}, 0.0f, 1.0f, {1080.0f, 2400.0f}},
                                         ScalerCase{{1080.0f, 2400.0f}, 1.0f, 1.25f, {864.0f, 1920.0f}}));

} // namespace

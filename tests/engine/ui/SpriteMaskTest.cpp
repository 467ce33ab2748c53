#include "engine/ui/SpriteMask.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "support/RenderTestSupport.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Rgba8;
using engine::SceneObject;
using engine::Vector2;
using uitest::Near;

const Rgba8 kBlue{0, 0, 255, 255};
const Rgba8 kYellow{255, 255, 0, 255};
const Rgba8 kGreen{0, 255, 0, 255};

// A gauge on blue: its yellow frame 400 x 60 at pixels (340..740, 930..990), and under it a
// green bar moved left by a quarter of its width, clipped by a sprite mask whose shape is a
// one-unit square scaled to 300 x 40 (pixels 390..690, 940..980) on an object of its own.
class SpriteMaskTest : public uitest::UiFixture {
protected:
    SpriteMaskTest() {
        Fill("Backdrop", *canvasObject, Rect(0.0f, 0.0f, 1080.0f, 1920.0f), Color::Blue());
        gauge = &Box("Gauge", *canvasObject, {0.0f, 0.0f}, {400.0f, 60.0f});
        gauge->AddComponent<engine::ui::Image>().SetColor(Color::Yellow());
        shape = &Box("MaskShape", *gauge, {0.0f, 0.0f}, {0.0f, 0.0f});
        shape->GetTransform().SetLocalScale({300.0f, 40.0f, 0.0f});
        mask = &gauge->AddComponent<engine::ui::SpriteMask>();
        mask->SetSprite(std::make_shared<engine::Sprite>(rendertest::SolidTexture(4, 4, {255, 255, 255, 255}),
                                                         Rect(0.0f, 0.0f, 4.0f, 4.0f), Vector2(0.5f, 0.5f),
                                                         4.0f));
        mask->SetShapeObject(shape);
        Box("Bar", *gauge, {-100.0f, 0.0f}, {400.0f, 60.0f})
            .AddComponent<engine::ui::Image>()
            .SetColor(Color::Green());
    }
    Rgba8 At(Vector2 pixel) { return renderer->ReadCanvasPixel(pixel); }

    SceneObject* gauge = nullptr;
    SceneObject* shape = nullptr;
    engine::ui::SpriteMask* mask = nullptr;
};

TEST_F(SpriteMaskTest, ClipsTheChildrenToTheShapesRectangleButNotItsOwnObject) {
    Step();
    EXPECT_TRUE(Near(At({400.0f, 960.0f}), kGreen));
    EXPECT_TRUE(Near(At({630.0f, 970.0f}), kGreen));
    EXPECT_TRUE(Near(At({370.0f, 960.0f}), kYellow)); // the bar is there, outside the shape
    EXPECT_TRUE(Near(At({400.0f, 935.0f}), kYellow));
    EXPECT_TRUE(Near(At({400.0f, 985.0f}), kYellow));
    EXPECT_TRUE(Near(At({665.0f, 960.0f}), kYellow)); // past the moved bar's end
    EXPECT_TRUE(Near(At({300.0f, 960.0f}), kBlue));   // the bar's start, outside the mask

    // Resizing the shape resizes the clip; the bar slides further as the gauge empties.
    shape->GetTransform().SetLocalScale({400.0f, 60.0f, 0.0f});
    gauge->Child(1).GetRectTransform()->SetAnchoredPosition({-300.0f, 0.0f});
    Step();
    EXPECT_TRUE(Near(At({370.0f, 960.0f}), kGreen));
    EXPECT_TRUE(Near(At({400.0f, 935.0f}), kGreen));
    EXPECT_TRUE(Near(At({460.0f, 960.0f}), kYellow));
    EXPECT_TRUE(Near(At({300.0f, 960.0f}), kBlue));
}

TEST_F(SpriteMaskTest, PlacedByItsOwnObjectWithoutAShapeAndHidingAllWithoutASprite) {
    // The mask's own transform places the sprite: a 1-unit square at the gauge's centre, scaled
    // there by nothing, so only a 1-pixel sliver of the bar could show.
    mask->SetShapeObject(nullptr);
    Step();
    EXPECT_TRUE(Near(At({400.0f, 960.0f}), kYellow));
    EXPECT_TRUE(Near(At({520.0f, 960.0f}), kYellow));

    mask->SetShapeObject(shape);
    mask->SetSprite(nullptr);
    Step();
    EXPECT_TRUE(Near(At({400.0f, 960.0f}), kYellow));
    EXPECT_TRUE(Near(At({300.0f, 960.0f}), kBlue));

    mask->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(At({400.0f, 960.0f}), kGreen));
    EXPECT_TRUE(Near(At({300.0f, 960.0f}), kGreen));
}

} // namespace

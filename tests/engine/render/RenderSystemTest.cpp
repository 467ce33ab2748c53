/*
 * Checks what a Step() of the engine puts on the canvas: sprites seen by a camera first, then
 * registered layers by sorting order, and nothing without a working renderer. The fixture builds a
 * software renderer, a render system on it and a camera over black; tests change scene objects,
 * step and read pixels back at canvas positions. Drawing follows the state at the time of the
 * step, so a change needs another Step() before the next reading.
 */
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/FrameTimings.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Rgba8;
using engine::SceneObject;
using engine::Vector2;
using rendertest::Near;

const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kBlue{0, 0, 255, 255};
const Rgba8 kBackground{0, 0, 0, 255};

// Counts its renders and paints only the 20 x 20 corner, so a test can tell whether it ran as well
// as what lies on top.
struct FillLayer : engine::IRenderLayer {
    FillLayer(int order, Color color) : order(order), color(color) {}
    int SortingOrder() const override { return order; }
    void Render(engine::Renderer& renderer) override {
        ++renders;
        renderer.FillRect(Rect(0.0f, 0.0f, 20.0f, 20.0f), color);
    }
    int order;
    Color color;
    int renders = 0;
};

// A 108 x 192 canvas: a tenth of the reference, so one world unit is 19.2 pixels.
class RenderSystemTest : public enginetest::EngineFixture {
protected:
    // The system takes the raw pointer while the renderer is owned here, so the renderer has to be
    // declared first: it is then built before the system and destroyed after it.
    RenderSystemTest() : renderer(rendertest::MakeSoftware(108, 192)), system(GetEngine(), renderer.get()) {
        auto& cameraObject = SceneObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetBackgroundColor(Color::Black());
    }
    // The 192-pixel texture gives a sprite one world unit wide, 19.2 canvas pixels before scaling.
    engine::SpriteRenderer& AddSprite(const char* name, engine::Vector3 position, Rgba8 color) {
        auto& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(engine::Sprite::Create(rendertest::SolidTexture(192, 192, color)));
        return sprite;
    }
    Rgba8 At(Vector2 canvas) { return renderer->ReadCanvasPixel(canvas); }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    engine::RenderSystem system;
    engine::Camera* camera = nullptr;
};

TEST_F(RenderSystemTest, SpriteIsDrawnAtItsWorldPlaceAndSize) {
    AddSprite("Sprite", {1.0f, 2.0f, 0.0f}, kRed).GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    Step();
    EXPECT_EQ(system.FramesDrawn(), 1u);
    // Centre (54 + 19.2, 96 + 38.4); two units wide, one tall.
    EXPECT_TRUE(Near(At({73.2f, 134.4f}), kRed));
    // Half the width is 19.2 pixels, so 17 to the right is inside and 21 outside; half the height
    // is 9.6, so 12 up is outside.
    EXPECT_TRUE(Near(At({73.2f + 17.0f, 134.4f}), kRed));
    EXPECT_TRUE(Near(At({73.2f + 21.0f, 134.4f}), kBackground));
    EXPECT_TRUE(Near(At({73.2f, 134.4f + 12.0f}), kBackground));
    EXPECT_TRUE(Near(At({54.0f, 96.0f}), kBackground));
}

TEST_F(RenderSystemTest, SortingOrderThenHierarchyDecidesWhatIsOnTop) {
    auto& blue = AddSprite("Blue", {0.0f, 0.0f, 0.0f}, kBlue);
    auto& red = AddSprite("Red", {0.0f, 0.0f, 0.0f}, kRed);
    Step();
    EXPECT_TRUE(Near(At({54.0f, 96.0f}), kRed)); // later in the hierarchy
    blue.SetSortingOrder(1);
    Step();
    EXPECT_TRUE(Near(At({54.0f, 96.0f}), kBlue));
    red.GetSceneObject().SetLayer(5);
    // Clears only bit 5, red's layer. With blue back at order 0 red would be on top again, as in
    // the first step, if it were not culled.
    camera->SetCullingMask(~(1u << 5));
    blue.SetSortingOrder(0);
    Step();
    EXPECT_TRUE(Near(At({54.0f, 96.0f}), kBlue)); // red's layer is culled
    blue.SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(At({54.0f, 96.0f}), kBackground));
}

TEST_F(RenderSystemTest, FlipMirrorsAboutThePivotAndColourTints) {
    engine::Image image(4, 4, kRed); // left half red, right half blue
    for (int y = 0; y < 4; ++y) {
        image.At(2, y) = kBlue;
        image.At(3, y) = kBlue;
    }
    auto& object = SceneObject::Create("Flipped");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(std::make_shared<engine::Sprite>(engine::Texture::FromImage(image),
                                                      Rect(0.0f, 0.0f, 4.0f, 4.0f), Vector2(0.5f, 0.5f),
                                                      2.0f)); // two units wide
    Step();
    // The sprite is 38.4 pixels wide about x = 54, from 34.8 to 73.2, so 44 lies in its left half
    // and 64 in its right.
    EXPECT_TRUE(Near(At({44.0f, 96.0f}), kRed, 20));
    EXPECT_TRUE(Near(At({64.0f, 96.0f}), kBlue, 20));
    sprite.SetFlipX(true);
    sprite.SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    Step();
    // The halves have changed places, and alpha 0.5 over black leaves 128 of 255.
    EXPECT_TRUE(Near(At({44.0f, 96.0f}), {0, 0, 128, 255}, 20));
    EXPECT_TRUE(Near(At({64.0f, 96.0f}), {128, 0, 0, 255}, 20));
}

TEST_F(RenderSystemTest, LayersDrawAfterCamerasInSortOrderUntilDisposed) {
    AddSprite("Sprite", {-54.0f / 19.2f, -96.0f / 19.2f, 0.0f}, kBlue); // at the canvas's corner
    // Added first but with the higher order, so green on top shows that the order decides and not
    // the time of adding.
    FillLayer high(10, Color::Green());
    FillLayer low(-5, Color::Red());
    auto highSubscription = system.AddLayer(high);
    auto lowSubscription = system.AddLayer(low);
    Step();
    EXPECT_TRUE(Near(At({5.0f, 5.0f}), {0, 255, 0, 255}));
    highSubscription.Dispose();
    Step();
    EXPECT_TRUE(Near(At({5.0f, 5.0f}), kRed));
    EXPECT_EQ(high.renders, 1);
    EXPECT_EQ(low.renders, 2);
    EXPECT_EQ(system.LayerCount(), 1u);
}

TEST_F(RenderSystemTest, NoDrawingWithoutARendererOrWithTheNullOne) {
    FillLayer layer(0, Color::Green());
    auto subscription = system.AddLayer(layer);
    system.SetRenderer(nullptr);
    Step();
    engine::NullRenderer null;
    system.SetRenderer(&null);
    Step();
    EXPECT_EQ(layer.renders, 0);
    EXPECT_EQ(system.FramesDrawn(), 0u);
    engine::FrameTimings::Source().CaptureFrameTimings();
    EXPECT_EQ(engine::FrameTimings::Source().GpuFrameTimeMs(), 0.0);
    // Must replace the null renderer before this test ends, since that one is a local and the
    // system outlives it.
    system.SetRenderer(renderer.get());
    Step();
    EXPECT_EQ(layer.renders, 1);
    engine::FrameTimings::Source().CaptureFrameTimings();
    EXPECT_GT(engine::FrameTimings::Source().GpuFrameTimeMs(), 0.0);
}

TEST_F(RenderSystemTest, ScrollingMaterialShiftsTheRepeatedTexture) {
    engine::Image image(8, 8, kRed); // left half red, right half blue
    for (int y = 0; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) {
            image.At(x, y) = kBlue;
        }
    }
    auto& object = SceneObject::Create("Background");
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(std::make_shared<engine::Sprite>(engine::Texture::FromImage(image),
                                                      Rect(0.0f, 0.0f, 8.0f, 8.0f), Vector2(0.5f, 0.5f),
                                                      0.4f)); // 20 units: covers the canvas
    auto material = std::make_shared<engine::Material>();
    sprite.SetMaterial(material);
    Step();
    EXPECT_TRUE(Near(At({30.0f, 96.0f}), kRed, 20));
    // Changed in place on the shared material, with no new SetMaterial. x = 30 lies at u = (30 +
    // 138) / 384 = 0.44, in the red half; shifted by 0.5 it is 0.94, in the blue half.
    material->mainTextureOffset = {0.5f, 0.0f};
    Step();
    EXPECT_TRUE(Near(At({30.0f, 96.0f}), kBlue, 20));
}

} // namespace

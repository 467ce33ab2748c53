/*
 * Checks where a camera's picture lands relative to layers: without an overlay order it is drawn
 * before them and covered, with one it takes its place among them by that order. The fixture
 * registers a blue full-canvas layer at order 100 and prepares a camera that sees a red sprite
 * over green. The tests activate the camera, with or without an order, call Step() and read pixels
 * back, so the colour at the centre tells what was drawn last.
 */
#include "engine/render/CameraOverlay.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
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
using rendertest::Near;

const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kBlue{0, 0, 255, 255};
const Rgba8 kGreen{0, 255, 0, 255};

// Stands in for a canvas: fills the whole canvas.
struct CanvasLayer : engine::IRenderLayer {
    explicit CanvasLayer(int order) : order(order) {}
    int SortingOrder() const override { return order; }
    void Render(engine::Renderer& renderer) override {
        renderer.FillRect(Rect(0.0f, 0.0f, 108.0f, 192.0f), Color::Blue());
    }
    int order;
};

// A 108 x 192 canvas under a full-screen canvas layer at order 100; the camera under test looks at
// a red sprite in the middle over a green backdrop.
class CameraOverlayTest : public enginetest::EngineFixture {
protected:
    // The renderer must be declared before the system, whose initializer takes its pointer. The
    // canvas is declared before its registration, so the registration ends first on destruction.
    CameraOverlayTest() : renderer(rendertest::MakeSoftware(108, 192)), system(GetEngine(), renderer.get()) {
        canvasRegistration = system.AddLayer(canvas);
        cameraObject = &SceneObject::Create("Splash Camera", nullptr, false);
        cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject->AddComponent<engine::Camera>();
        camera->SetBackgroundColor(Color::Green());
        auto& sprite = SceneObject::Create("Sprite");
        sprite.AddComponent<engine::SpriteRenderer>().SetSprite(
            engine::Sprite::Create(rendertest::SolidTexture(192, 192, kRed)));
    }
    Rgba8 Centre() { return renderer->ReadCanvasPixel({54.0f, 96.0f}); }
    // Lies outside the one-unit sprite, about 19 pixels wide at the centre, so it shows the
    // backdrop.
    Rgba8 Corner() { return renderer->ReadCanvasPixel({3.0f, 3.0f}); }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    engine::RenderSystem system;
    CanvasLayer canvas{100};
    engine::Subscription canvasRegistration;
    SceneObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraOverlayTest, AnOrdinaryCameraIsCoveredByTheCanvases) {
    cameraObject->SetActive(true);
    Step();
    EXPECT_TRUE(Near(Centre(), kBlue));
    EXPECT_EQ(engine::Camera::AllActive().size(), 1u);
}

TEST_F(CameraOverlayTest, AnOverlayCameraDrawsItsClearAndSpritesAboveLowerLayers) {
    // Above the canvas layer's 100, so the camera's clear and sprite cover its blue.
    camera->SetOverlaySortingOrder(200);
    cameraObject->SetActive(true);
    Step();
    EXPECT_TRUE(Near(Centre(), kRed));
    EXPECT_TRUE(Near(Corner(), kGreen));
    EXPECT_TRUE(engine::Camera::AllActive().empty()); // not drawn twice
}

TEST_F(CameraOverlayTest, AnOverlayBelowALayerIsCoveredByIt) {
    // Below 100: the canvas layer is drawn later and covers the overlay.
    camera->SetOverlaySortingOrder(50);
    cameraObject->SetActive(true);
    Step();
    EXPECT_TRUE(Near(Centre(), kBlue));
}

TEST_F(CameraOverlayTest, DisablingOrClearingTheOrderStopsTheOverlay) {
    cameraObject->SetActive(true);
    camera->SetOverlaySortingOrder(200);
    Step();
    ASSERT_TRUE(Near(Centre(), kRed));
    camera->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(Centre(), kBlue));
    // Only the canvas layer is left: disabling the camera takes its overlay out of the system as
    // well.
    EXPECT_EQ(system.LayerCount(), 1u);
    camera->SetEnabled(true);
    Step();
    EXPECT_TRUE(Near(Centre(), kRed));
    // An empty optional, not a number, turns it back into an ordinary camera.
    camera->SetOverlaySortingOrder(std::nullopt);
    Step();
    EXPECT_TRUE(Near(Centre(), kBlue)); // back in the camera pass, under the canvas
    EXPECT_EQ(system.LayerCount(), 1u);
    EXPECT_EQ(engine::Camera::AllActive().size(), 1u);
}

} // namespace

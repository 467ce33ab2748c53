#include <gtest/gtest.h>

#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "support/RenderTestSupport.h"
#include "support/UiTestSupport.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::Rgba8;
using engine::SceneObject;
using engine::Vector2;
using uitest::Near;

const Rgba8 kBlack{0, 0, 0, 255};
const Rgba8 kWhite{255, 255, 255, 255};
const Rgba8 kRed{255, 0, 0, 255};
const Rgba8 kGreen{0, 255, 0, 255};

// The UI fixture's overlay canvas (one canvas unit is one screen pixel) over a world camera that
// maps one world unit to one pixel around the screen's centre, on black. Emitters are still: no
// emission, no speed, long lives; particles come from Emit, drawn as white squares.
class ParticleRendererCanvas : public uitest::UiFixture {
protected:
    ParticleRendererCanvas() {
        auto& cameraObject = SceneObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(960.0f);
        camera->SetBackgroundColor(Color::Black());
    }
    ~ParticleRendererCanvas() override { Shutdown(); }

    // A still system on `object`, `size` units wide.
    static engine::ParticleSystem& MakeEmitter(SceneObject& object, float size) {
        auto& system = object.AddComponent<engine::ParticleSystem>();
        auto& main = system.Main();
        main.playOnAwake = false;
        main.startSpeed = engine::MinMaxRange(0.0f);
        main.startLifetime = engine::MinMaxRange(100.0f);
        main.startSize = engine::MinMaxRange(size);
        system.Emission().rateOverTime = engine::MinMaxRange(0.0f);
        system.Shape().coneAngle = 0.0f;
        system.Shape().direction = 0.0f; // along +x
        object.AddComponent<engine::ParticleRenderer>().SetSprite(
            engine::Sprite::Create(rendertest::SolidTexture(8, 8, kWhite)));
        return system;
    }
    Rgba8 At(Vector2 pixel) { return renderer->ReadCanvasPixel(pixel); }

    engine::Camera* camera = nullptr;
};

TEST_F(ParticleRendererCanvas, DrawsAtItsTurnInTheHierarchyAndWorldParticlesThroughTheCamera) {
    Fill("Battlefield", *canvasObject, Rect(100.0f, 100.0f, 400.0f, 400.0f), Color::Red());
    SceneObject& effect = Box("Effect", *canvasObject, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    SceneObject& hit = Box("Hit", effect, {-240.0f, -660.0f}, {0.0f, 0.0f}); // at pixel (300, 300)
    engine::ParticleSystem& hitBurst = MakeEmitter(hit, 100.0f);
    Fill("Hud", *canvasObject, Rect(300.0f, 100.0f, 400.0f, 400.0f), Color::Green());
    SceneObject& sparks = SceneObject::Create("WorldSparks");
    sparks.GetTransform().SetPosition({-300.0f, -300.0f, 0.0f}); // at pixel (240, 660)
    engine::ParticleSystem& worldSparks = MakeEmitter(sparks, 100.0f);
    hitBurst.Emit(1);
    worldSparks.Emit(1);
    Step();

    EXPECT_TRUE(Near(At({270.0f, 300.0f}), kWhite)); // above the battlefield drawn before it
    EXPECT_TRUE(Near(At({330.0f, 300.0f}), kGreen)); // below the HUD drawn after it
    EXPECT_TRUE(Near(At({200.0f, 300.0f}), kRed));
    EXPECT_TRUE(Near(At({270.0f, 370.0f}), kRed));   // 100 wide around its centre only
    EXPECT_TRUE(Near(At({240.0f, 660.0f}), kWhite)); // the world particle, through the camera
    // The camera leaves the canvas's particle out: nothing where it would have drawn it.
    const engine::Vector3 seen = camera->WorldToScreenPoint(hit.GetTransform().Position());
    ASSERT_GT(Vector2(seen.x - 300.0f, seen.y - 300.0f).Magnitude(), 150.0f);
    EXPECT_TRUE(Near(At({seen.x, seen.y}), kBlack));

    hit.GetComponent<engine::ParticleRenderer>()->SetEnabled(false);
    Step();
    EXPECT_TRUE(Near(At({270.0f, 300.0f}), kRed));
}

TEST_F(ParticleRendererCanvas, IsClippedByTheMasksAndFadedByTheGroupsAboveIt) {
    engine::ui::Image& viewport =
        Fill("Viewport", *canvasObject, Rect(100.0f, 1000.0f, 200.0f, 200.0f), Color::Clear());
    viewport.GetSceneObject().AddComponent<engine::ui::RectMask2D>();
    SceneObject& content = Box("Content", viewport.GetSceneObject(), {0.0f, 0.0f}, {200.0f, 200.0f});
    content.AddComponent<engine::ui::CanvasGroup>().SetAlpha(0.5f);
    SceneObject& glow = Box("Glow", content, {0.0f, 0.0f}, {0.0f, 0.0f}); // at pixel (200, 1100)
    MakeEmitter(glow, 300.0f).Emit(1);
    Step();

    const Rgba8 half{128, 128, 128, 255};
    EXPECT_TRUE(Near(At({200.0f, 1100.0f}), half));
    EXPECT_TRUE(Near(At({110.0f, 1190.0f}), half));
    EXPECT_TRUE(Near(At({80.0f, 1100.0f}), kBlack)); // inside the particle, outside the mask
    EXPECT_TRUE(Near(At({320.0f, 1100.0f}), kBlack));
    EXPECT_TRUE(Near(At({200.0f, 1220.0f}), kBlack));
    EXPECT_TRUE(Near(At({200.0f, 980.0f}), kBlack));
}

TEST_F(ParticleRendererCanvas, SizeSpreadAndSpeedFollowTheObjectsLossyScale) {
    // A burst scaled 70 times on a cell at half scale: 35 times its settings, in canvas units.
    SceneObject& cell = Box("Cell", *canvasObject, {0.0f, 0.0f}, {200.0f, 280.0f});
    cell.GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
    SceneObject& burst = Box("Burst", cell, {0.0f, 0.0f}, {0.0f, 0.0f});
    burst.GetTransform().SetLocalScale({70.0f, 70.0f, 70.0f});
    engine::ParticleSystem& system = MakeEmitter(burst, 4.0f); // 140 pixels
    system.Main().startSpeed = engine::MinMaxRange(2.0f);      // 70 pixels a second
    system.Emit(1);
    Steps(32, kFrame64); // half a second: its centre 35 pixels right of the screen's (540, 960)

    EXPECT_TRUE(Near(At({515.0f, 960.0f}), kWhite));
    EXPECT_TRUE(Near(At({635.0f, 960.0f}), kWhite));
    EXPECT_TRUE(Near(At({575.0f, 1020.0f}), kWhite));
    EXPECT_TRUE(Near(At({575.0f, 900.0f}), kWhite));
    EXPECT_TRUE(Near(At({495.0f, 960.0f}), kBlack));
    EXPECT_TRUE(Near(At({655.0f, 960.0f}), kBlack));
    EXPECT_TRUE(Near(At({575.0f, 1040.0f}), kBlack));
}

} // namespace

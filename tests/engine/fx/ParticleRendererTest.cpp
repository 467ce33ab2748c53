/*
 * Draws particles with a software renderer onto a small canvas and reads single pixels back to
 * check place, size, colour and lifetime. The fixture wires renderer, render system, camera and
 * emitter together; a test then changes settings, emits by hand, steps the engine and samples
 * points just inside and just outside the expected edges.
 */
#include "engine/fx/ParticleRenderer.h"

#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"
#include "support/RenderTestSupport.h"

namespace {

using engine::Color;
using engine::Rgba8;
using engine::Vector2;
using rendertest::Near;

const Rgba8 kBlack{0, 0, 0, 255};

// A 108 x 192 canvas (one world unit is 19.2 pixels, the origin at (54, 96)) with a camera over
// black, and a still particle system: no emission, no speed, long lives; particles come from Emit.
class ParticleRendererTest : public enginetest::EngineFixture {
protected:
    ParticleRendererTest()
        : renderer(rendertest::MakeSoftware(108, 192)), system(GetEngine(), renderer.get()) {
        auto& cameraObject = engine::SceneObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetBackgroundColor(Color::Black());
        emitterObject = &engine::SceneObject::Create("Emitter");
        particles = &emitterObject->AddComponent<engine::ParticleSystem>();
        auto& main = particles->Main();
        main.playOnAwake = false;
        main.startSpeed = engine::MinMaxRange(0.0f);
        main.startLifetime = engine::MinMaxRange(100.0f);
        main.startSize = engine::MinMaxRange(2.0f);
        main.startColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
        particles->Emission().rateOverTime = engine::MinMaxRange(0.0f);
        drawer = &emitterObject->AddComponent<engine::ParticleRenderer>();
    }
    // Shutdown runs in the destructor body, while the render system and the renderer still exist;
    // members are destroyed only after the body ends.
    ~ParticleRendererTest() override { Shutdown(); }
    Rgba8 At(Vector2 canvas) { return renderer->ReadCanvasPixel(canvas); }

    // Declared before the render system, whose constructor takes the raw pointer: members are
    // initialised in declaration order and destroyed in reverse.
    std::unique_ptr<engine::SoftwareRenderer> renderer;
    engine::RenderSystem system;
    engine::Camera* camera = nullptr;
    engine::SceneObject* emitterObject = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::ParticleRenderer* drawer = nullptr;
};

TEST_F(ParticleRendererTest, SoftDotShowsTheParticleColourAtItsCentreAndFadesToTheRim) {
    emitterObject->GetTransform().SetPosition({1.0f, -1.0f, 0.0f});
    particles->Emit(1);
    Step();
    // World y grows upwards in canvas pixels, so (1, -1) lands at (73.2, 76.8). The dot's radius
    // is 19.2 pixels: the sample at 12 is inside the fade, the one at 21 is past the rim.
    const Vector2 centre(54.0f + 19.2f, 96.0f - 19.2f); // two units wide: 38.4 pixels
    EXPECT_TRUE(Near(At(centre), {255, 128, 0, 255}, 6));
    const Rgba8 halfway = At({centre.x + 12.0f, centre.y});
    EXPECT_GT(halfway.r, 40);
    EXPECT_LT(halfway.r, 230);
    EXPECT_TRUE(Near(At({centre.x + 21.0f, centre.y}), kBlack));
    EXPECT_TRUE(Near(At({54.0f, 96.0f}), kBlack));
}

TEST_F(ParticleRendererTest, EachParticleTakesItsOwnSizeAndColourTimesTheRenderers) {
    // A solid square replaces the soft dot, giving sharp edges and an even colour to compare.
    drawer->SetSprite(engine::Sprite::Create(rendertest::SolidTexture(8, 8, {255, 255, 255, 255})));
    drawer->SetColor(Color(1.0f, 1.0f, 1.0f, 0.5f));
    particles->EmitAt({-1.5f, 2.0f, 0.0f}, 1); // orange, 2 units
    // Size and colour are taken at birth, so these changes leave the orange particle already
    // emitted as it is.
    particles->Main().startSize = engine::MinMaxRange(1.0f);
    particles->Main().startColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    particles->EmitAt({1.5f, -2.0f, 0.0f}, 1); // blue, 1 unit
    Step();
    ASSERT_EQ(particles->ParticleCount(), 2u);
    const Vector2 orange(54.0f - 28.8f, 96.0f + 38.4f);
    const Vector2 blue(54.0f + 28.8f, 96.0f - 38.4f);
    // The renderer's alpha of 0.5 over black halves each channel: 255 gives 128, and green,
    // already at half, gives 64.
    EXPECT_TRUE(Near(At(orange), {128, 64, 0, 255}));
    // At 17 pixels on both axes this point lies within the square's half width of 19.2 but about
    // 24 from its centre, so a round particle would miss it.
    EXPECT_TRUE(Near(At({orange.x + 17.0f, orange.y + 17.0f}), {128, 64, 0, 255}));
    EXPECT_TRUE(Near(At({orange.x + 21.0f, orange.y}), kBlack));
    EXPECT_TRUE(Near(At(blue), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(At({blue.x + 8.0f, blue.y}), {0, 0, 128, 255}));
    EXPECT_TRUE(Near(At({blue.x + 11.0f, blue.y}), kBlack));
}

TEST_F(ParticleRendererTest, ParticlesAreSeenThroughTheCameraAndGoWithTheirLives) {
    drawer->SetSprite(engine::Sprite::Create(rendertest::SolidTexture(8, 8, {255, 255, 255, 255})));
    particles->Main().startLifetime = engine::MinMaxRange(0.25f);
    particles->Emit(1);
    // Two units are 38.4 pixels, which moves the particle from x = 54 to 15.6.
    camera->GetTransform().SetPosition({2.0f, 0.0f, -10.0f}); // the world slides left by 2 units
    Step(kFrame64);
    EXPECT_TRUE(Near(At({54.0f - 38.4f, 96.0f}), {255, 128, 0, 255}));
    EXPECT_TRUE(Near(At({54.0f, 96.0f}), kBlack));
    // With the step above this makes 17 frames, about 0.266 s, just over the lifetime of 0.25 s.
    Steps(16, kFrame64); // past its quarter-second life
    EXPECT_EQ(particles->ParticleCount(), 0u);
    EXPECT_TRUE(Near(At({54.0f - 38.4f, 96.0f}), kBlack));
}

} // namespace

#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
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
using rendertest::Near;

// A 108 x 192 canvas (one world unit is 19.2 pixels) with a camera over black, and a sprite
// renderer at the origin driven by an animator.
class SpriteRendererAnimation : public enginetest::EngineFixture {
protected:
    SpriteRendererAnimation()
        : renderer(rendertest::MakeSoftware(108, 192)), system(GetEngine(), renderer.get()) {
        auto& cameraObject = engine::SceneObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<engine::Camera>().SetBackgroundColor(Color::Black());
        auto& object = engine::SceneObject::Create("Blinker");
        sprite = &object.AddComponent<engine::SpriteRenderer>();
        animator = &object.AddComponent<engine::Animator>();
    }
    ~SpriteRendererAnimation() override { Shutdown(); }
    Rgba8 Centre() { return renderer->ReadCanvasPixel({54.0f, 96.0f}); }

    std::unique_ptr<engine::SoftwareRenderer> renderer;
    engine::RenderSystem system;
    engine::SpriteRenderer* sprite = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(SpriteRendererAnimation, AnimatorFadesItAndSwapsItsFrames) {
    auto red = engine::Sprite::Create(rendertest::SolidTexture(192, 192, {255, 0, 0, 255}), "red");
    auto blue = engine::Sprite::Create(rendertest::SolidTexture(192, 192, {0, 0, 255, 255}), "blue");
    sprite->SetColor(Color(1.0f, 1.0f, 1.0f, 0.25f)); // the clip's alpha curve takes over
    engine::AnimationClip clip;
    clip.duration = 0.25f;
    clip.loop = false;
    clip.curves.push_back(
        {engine::AnimatedProperty::ColorA, engine::AnimationCurve::Linear({{0.0f, 1.0f}, {0.25f, 0.5f}})});
    clip.spriteFrames = {{0.0f, red}, {0.125f, blue}};
    engine::AnimatorController controller;
    controller.name = "blink";
    controller.layers.push_back({"Base", {{"Blink", clip}}, {}});
    animator->SetController(controller);

    Step(kFrame64); // t = 1/64: the red frame, nearly opaque
    EXPECT_EQ(sprite->GetSprite(), red);
    EXPECT_NEAR(sprite->GetColor().a, 1.0f - 0.5f / 16.0f, 1.0e-5f);
    EXPECT_TRUE(Near(Centre(), {247, 0, 0, 255}));
    Steps(15, kFrame64); // t = 0.25: the blue frame at half alpha, held there
    EXPECT_EQ(sprite->GetSprite(), blue);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.5f);
    EXPECT_TRUE(Near(Centre(), {0, 0, 128, 255}));
    // The colour channels the clip does not drive keep what was set.
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.0f);
}

TEST_F(SpriteRendererAnimation, IsFoundAsTheObjectsColourAndSpriteTarget) {
    auto& object = sprite->GetSceneObject();
    EXPECT_EQ(object.GetComponent<engine::IColorTarget>(), static_cast<engine::IColorTarget*>(sprite));
    EXPECT_EQ(object.GetComponent<engine::ISpriteTarget>(), static_cast<engine::ISpriteTarget*>(sprite));
    static_cast<engine::ISpriteTarget*>(sprite)->SetSprite(nullptr);
    Step();
    EXPECT_TRUE(Near(Centre(), {0, 0, 0, 255})); // no sprite shows nothing
}

} // namespace

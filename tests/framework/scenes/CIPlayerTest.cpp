#include "framework/scenes/CIPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::SceneObject;
using Tessel::CorporateIdentity::CIPlayer;

const Color kFadeIn{0.9f, 0.2f, 0.1f, 1.0f};
const Color kFadeOut{0.1f, 0.3f, 0.8f, 1.0f};

// A logo scene as small as the player allows: a camera, a fade overlay whose material is shared
// with another renderer, an animation root with an animator and a particle system (and an
// inactive child whose animator must be left alone), and the player with a four-second tone.
// Frames are 1/64 s, so elapsed time sums exactly.
class CIPlayerTest : public enginetest::EngineFixture {
protected:
    CIPlayerTest() {
        root = &SceneObject::Create("Logo", nullptr, false);
        camera = &SceneObject::Create("Camera", root).AddComponent<engine::Camera>();
        camera->SetOrthographic(false);
        camera->SetFieldOfView(37.0f);

        sharedMaterial = std::make_shared<engine::Material>();
        sharedMaterial->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
        fade = &SceneObject::Create("Fade", root);
        fadeRenderer = &fade->AddComponent<engine::SpriteRenderer>();
        fadeRenderer->SetMaterial(sharedMaterial);

        auto& animation = SceneObject::Create("Animation", root);
        animator = &animation.AddComponent<engine::Animator>();
        particles = &SceneObject::Create("Sparkles", &animation).AddComponent<engine::ParticleSystem>();
        hiddenAnimator = &SceneObject::Create("Hidden", &animation, false).AddComponent<engine::Animator>();

        auto& playerObject = SceneObject::Create("Player", root);
        source = &playerObject.AddComponent<engine::AudioSource>();
        source->SetClip(engine::ClipSynth::FromJson(
            {{"duration", 4.0}, {"layers", {{{"waveform", "sine"}, {"frequency", 440}, {"duration", 4.0}}}}},
            "tone"));
        player = &playerObject.AddComponent<CIPlayer>();
        player->CameraObject = *camera;
        player->fadeObject = *fade;
        player->animationObject = animation;
        player->SetFadeColors(kFadeIn, kFadeOut);
    }

    void Wake() { root->SetActive(true); }
    void SetupCounting(float volume = 1.0f) {
        player->Setup(volume, [this] {
            ++callbacks;
            callbackElapsed.push_back(player->Elapsed());
        });
    }
    Color FadeColor() const { return fadeRenderer->GetMaterial()->color; }

    SceneObject* root = nullptr;
    SceneObject* fade = nullptr;
    engine::Camera* camera = nullptr;
    engine::SpriteRenderer* fadeRenderer = nullptr;
    std::shared_ptr<engine::Material> sharedMaterial;
    engine::Animator* animator = nullptr;
    engine::Animator* hiddenAnimator = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::AudioSource* source = nullptr;
    CIPlayer* player = nullptr;
    int callbacks = 0;
    std::vector<float> callbackElapsed;
};

TEST_F(CIPlayerTest, WakeCoversTheScreenSlowsTheAnimationAndWritesItsOwnMaterial) {
    Wake();
    EXPECT_NE(fadeRenderer->GetMaterial(), sharedMaterial);
    EXPECT_EQ(FadeColor(), Color(kFadeIn.r, kFadeIn.g, kFadeIn.b, 1.0f));
    EXPECT_EQ(sharedMaterial->color, Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_FLOAT_EQ(animator->Speed(), 0.2f);
    EXPECT_FLOAT_EQ(particles->Main().simulationSpeed, 0.2f);
    EXPECT_FLOAT_EQ(hiddenAnimator->Speed(), 1.0f);
}

// The default three-second timeline, frame by frame at 1/64 s: the cover clears over 0.1..0.5 s,
// the sound starts in the first frame at or after 0.52 s, the cover closes over 2.62..3.02 s and
// the callback fires once, in the first frame at or after 3.02 s.
TEST_F(CIPlayerTest, FollowsTheTimelineFrameByFrame) {
    struct Row {
        int frame;
        float alpha;
        float speed;
        bool sound;
        int callbacks;
        bool fadingOut; // the colour is the fade-out colour
    };
    const std::vector<Row> rows = {
        {1, 1.0f, 0.2f, false, 0, false},        {6, 1.0f, 0.2f, false, 0, false},
        {7, 0.9765625f, 0.2f, false, 0, false},  {20, 0.46875f, 0.2f, false, 0, false},
        {31, 0.0390625f, 0.2f, false, 0, false}, {32, 0.0f, 1.0f, false, 0, false},
        {33, 0.0f, 1.0f, false, 0, false},       {34, 0.0f, 1.0f, true, 0, false},
        {167, 0.0f, 1.0f, true, 0, false},       {168, 0.0125f, 1.0f, true, 0, true},
        {193, 0.9890625f, 1.0f, true, 0, true},  {194, 1.0f, 1.0f, true, 1, true},
        {260, 1.0f, 1.0f, true, 1, true},
    };
    Wake();
    SetupCounting();
    int frame = 0;
    for (const Row& row : rows) {
        while (frame < row.frame) {
            Step(kFrame64);
            ++frame;
        }
        SCOPED_TRACE(testing::Message() << "frame " << frame << ", elapsed " << player->Elapsed());
        EXPECT_FLOAT_EQ(player->Elapsed(), static_cast<float>(frame) / 64.0f);
        const Color expected = row.fadingOut ? kFadeOut : kFadeIn;
        const Color color = FadeColor();
        EXPECT_NEAR(color.a, row.alpha, 1e-5f);
        EXPECT_EQ(Color(color.r, color.g, color.b, 1.0f), expected);
        EXPECT_FLOAT_EQ(animator->Speed(), row.speed);
        EXPECT_FLOAT_EQ(particles->Main().simulationSpeed, row.speed);
        EXPECT_EQ(source->IsPlaying(), row.sound);
        EXPECT_EQ(callbacks, row.callbacks);
    }
    ASSERT_EQ(callbackElapsed.size(), 1u);
    EXPECT_FLOAT_EQ(callbackElapsed[0], 3.03125f);
}

TEST_F(CIPlayerTest, ALongerSceneMovesTheCloseAndTheCallback) {
    player->sceneEndTime = 4.0f;
    Wake();
    SetupCounting();
    Steps(256, kFrame64); // 4.0 s: closing, not yet closed
    EXPECT_EQ(callbacks, 0);
    EXPECT_GT(FadeColor().a, 0.9f);
    EXPECT_LT(FadeColor().a, 1.0f);
    Steps(2, kFrame64); // 4.03125 s
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(FadeColor().a, 1.0f);
}

TEST_F(CIPlayerTest, OneLongFrameClearsTheCoverSpeedsUpAndStartsTheSoundTogether) {
    Wake();
    SetupCounting();
    Step(0.05f);
    EXPECT_EQ(FadeColor().a, 1.0f);
    EXPECT_FALSE(source->IsPlaying());
    Step(0.55f); // 0.6 s
    EXPECT_EQ(FadeColor().a, 0.0f);
    EXPECT_FLOAT_EQ(animator->Speed(), 1.0f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(CIPlayerTest, RunsOnScaledTime) {
    Wake();
    SetupCounting();
    engine::Time::SetTimeScale(0.5f);
    Steps(64, kFrame64);
    EXPECT_FLOAT_EQ(player->Elapsed(), 0.5f);
    engine::Time::SetTimeScale(0.0f);
    Steps(300, kFrame64);
    EXPECT_FLOAT_EQ(player->Elapsed(), 0.5f);
    EXPECT_EQ(callbacks, 0);
}

// A skip at 0.3 s: that frame shows the opaque fade-out colour and calls back; the sound never
// plays and the animation stays slow. The request stays, so time keeps being pinned past the end.
TEST_F(CIPlayerTest, SkipClosesTheCoverAndCallsBackInTheFrameItIsHandled) {
    Wake();
    SetupCounting();
    Steps(19, kFrame64); // 0.296875 s
    player->Skip();
    EXPECT_EQ(callbacks, 0);
    Step(kFrame64);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(FadeColor(), kFadeOut);
    EXPECT_FLOAT_EQ(player->Elapsed(), 3.0f + CIPlayer::kEndDelay + 0.1f);
    Steps(100, kFrame64);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FLOAT_EQ(animator->Speed(), 0.2f);
    EXPECT_EQ(FadeColor(), kFadeOut);
    EXPECT_FLOAT_EQ(player->Elapsed(), 3.0f + CIPlayer::kEndDelay + 0.1f);
}

TEST_F(CIPlayerTest, SkipAfterTheSoundStartedStopsIt) {
    Wake();
    SetupCounting();
    Steps(40, kFrame64);
    ASSERT_TRUE(source->IsPlaying());
    player->Skip();
    Step(kFrame64);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CIPlayerTest, SetupAfterTheFirstFrameIsNeverCalledBack) {
    Wake();
    Step(kFrame64);
    SetupCounting();
    Steps(400, kFrame64);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(FadeColor().a, 1.0f); // the timeline itself still ran to its end
}

TEST_F(CIPlayerTest, SetupSetsTheVolumeAndALaterSetupReplacesTheCallback) {
    Wake();
    int first = 0;
    player->Setup(0.8f, [&first] { ++first; });
    SetupCounting(0.0f);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    Steps(200, kFrame64);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(callbacks, 1);
}

struct FieldOfViewCase {
    float width;
    float height;
    float expected;
};

// 11.8 over the aspect ratio, at least 13 degrees; a screen without a size keeps the last value.
TEST(CIPlayerFieldOfView, FollowsTheAspectRatioAndKeepsTheLastValueForAnEmptyScreen) {
    const FieldOfViewCase cases[] = {
        {1080.0f, 1920.0f, 11.8f / 0.5625f}, // portrait: about 20.98
        {1920.0f, 1080.0f, 13.0f},           // landscape: the minimum
        {1000.0f, 1000.0f, 13.0f},
        {540.0f, 1920.0f, 11.8f / 0.28125f},
        {0.0f, 1920.0f, 37.0f},
        {1080.0f, 0.0f, 37.0f},
        {0.0f, 0.0f, 37.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_NEAR(CIPlayer::FieldOfViewFor(c.width, c.height, 37.0f), c.expected, 1e-4f);
    }
    EXPECT_NEAR(CIPlayer::FieldOfViewFor(1080.0f, 1920.0f, 37.0f), 20.9778f, 1e-3f);
}

TEST_F(CIPlayerTest, WakeSetsTheCameraFieldOfViewFromTheScreen) {
    engine::Screen::SetSize({1080.0f, 1920.0f});
    Wake();
    EXPECT_NEAR(camera->FieldOfView(), 20.9778f, 1e-3f);
}

} // namespace

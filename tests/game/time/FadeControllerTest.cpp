/*
 * Runs fades on an overlay image and follows its alpha, the overlay's active flag and the task
 * each fade returns. A fade lasts 0.5 s of scaled game time, so time scale, held normal speed and
 * pausing all change how many frames it takes. Fading out ends with the overlay switched off, and
 * fading in switches it on at the start. The steps are binary fractions of a second, so the
 * expected alphas can be compared exactly.
 */
#include "game/time/FadeController.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/time/GameTime.h"
#include "support/EngineFixture.h"

namespace Orrin::Game {
namespace {

class FadeControllerTest : public enginetest::EngineFixture {
protected:
    FadeControllerTest() {
        engine::SceneObject& object = engine::SceneObject::CreateUI("FadeOverlay");
        image = &object.AddComponent<engine::ui::Image>();
        // Red, green and blue differ from each other and from 0 and 1, so a fade that wrote more
        // than the alpha would show.
        image->SetColor({0.25f, 0.5f, 0.75f, 1.0f});
        fade = &object.AddComponent<FadeController>();
        fade->SetImage(image);
        overlay = &object;
    }

    // Reads the image itself rather than the controller's CurrentAlpha, so the checks see what was
    // really written to it.
    float Alpha() const { return image->GetColor().a; }
    // Steps until the task is done (at most `limit` frames), recording the alpha after each frame.
    std::vector<float> Run(engine::Task<void>& task, int limit, float delta) {
        std::vector<float> alphas;
        // The limit keeps a fade that never ends from hanging the test. Reaching it is not
        // reported here, so callers check the task or the overlay afterwards.
        for (int i = 0; i < limit && !task.IsDone(); ++i) {
            Step(delta);
            alphas.push_back(Alpha());
        }
        return alphas;
    }

    engine::SceneObject* overlay = nullptr;
    engine::ui::Image* image = nullptr;
    FadeController* fade = nullptr;
    engine::CancellationTokenSource cancel;
};

TEST_F(FadeControllerTest, FadeOutWritesOneMinusRateEachFrameThenSwitchesTheOverlayOff) {
    engine::Task<void> task = fade->FadeOut(cancel.Token());
    EXPECT_TRUE(fade->IsRunning());
    std::vector<float> alphas;
    for (int i = 0; i < 4; ++i) {
        // Each step is a quarter of the 0.5 s, so the alpha falls by 0.25 a frame.
        Step(0.125f);
        alphas.push_back(Alpha());
    }
    EXPECT_EQ(alphas, (std::vector<float>{0.75f, 0.5f, 0.25f, 0.0f}));
    // The awaiting fade notices the timer's completion by the next frame's update at the latest.
    Step(0.125f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_EQ(fade->CurrentAlpha(), 0.0f);
    EXPECT_FALSE(overlay->ActiveSelf());
    const engine::Color color = image->GetColor();
    EXPECT_EQ(color.r, 0.25f);
    EXPECT_EQ(color.g, 0.5f);
    EXPECT_EQ(color.b, 0.75f);
}

TEST_F(FadeControllerTest, FadeInAfterFadeOutIsVisibleFromItsStartAndEndsOpaqueAndOn) {
    engine::Task<void> out = fade->FadeOut(cancel.Token());
    Run(out, 20, 0.125f);
    ASSERT_FALSE(overlay->ActiveSelf());

    engine::Task<void> in = fade->FadeIn(cancel.Token());
    // Checked before any step: the fade has to switch the overlay on in the call itself, or its
    // first frames would not be seen.
    EXPECT_TRUE(overlay->ActiveSelf()) << "the overlay is on while its alpha rises";
    Step(0.125f);
    EXPECT_EQ(Alpha(), 0.25f);
    EXPECT_TRUE(overlay->ActiveInHierarchy());
    Run(in, 20, 0.125f);
    ASSERT_TRUE(in.IsDone());
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_TRUE(overlay->ActiveSelf());
    EXPECT_FALSE(fade->IsRunning());
}

TEST_F(FadeControllerTest, EachFadeStartsFromTheAlphaItLastWroteNotTheImage) {
    // Changes the image without the controller knowing. The first step still writes 1 - 0.25 =
    // 0.75, so the alpha of 0.5 set here has no part in it.
    image->SetColor({0.25f, 0.5f, 0.75f, 0.5f});
    engine::Task<void> task = fade->FadeOut(cancel.Token());
    Step(0.125f);
    EXPECT_EQ(Alpha(), 0.75f);
}

// The frame count is 0.5 s * 64 / speed: 32 at normal speed, 16 at double and 64 at half. Holding
// normal speed brings the double case back to 32.
struct SpeedCase {
    float battleSpeed;
    bool hold;
    int frames; // 1/64 s frames until the alpha reaches its end
};

class FadeControllerSpeed : public FadeControllerTest, public testing::WithParamInterface<SpeedCase> {};

// The 0.5 s are scaled game time: a faster battle speed shortens the fade unless normal speed is held.
TEST_P(FadeControllerSpeed, FadeInAtFullAlphaStillTakesHalfASecondOfScaledTime) {
    const SpeedCase c = GetParam();
    GameTime::SetTimeScale(c.battleSpeed);
    if (c.hold) {
        GameTime::HoldNormalSpeed();
    }
    engine::Task<void> task = fade->FadeIn(cancel.Token());
    // Stops one frame short of the end. The alpha is 1 all along in this fade, so only IsRunning
    // can show that it still takes its time.
    Steps(c.frames - 1, kFrame64);
    EXPECT_TRUE(fade->IsRunning());
    Step(kFrame64);
    EXPECT_EQ(Alpha(), 1.0f);
    // One more frame, so that the fade waiting on the timer has noticed its completion.
    Step(kFrame64);
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_TRUE(overlay->ActiveSelf());
}

TEST_P(FadeControllerSpeed, FadeOutReachesZeroExactlyAtTheEndOfItsScaledHalfSecond) {
    const SpeedCase c = GetParam();
    GameTime::SetTimeScale(c.battleSpeed);
    if (c.hold) {
        GameTime::HoldNormalSpeed();
    }
    engine::Task<void> task = fade->FadeOut(cancel.Token());
    Steps(c.frames - 1, kFrame64);
    // One frame before the end a small share is left, 1/32 in the case of 32 frames, so the
    // overlay must still be on. The next frame brings the alpha to 0 and switches it off.
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_TRUE(overlay->ActiveSelf());
    Step(kFrame64);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(overlay->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Speeds, FadeControllerSpeed,
                         testing::Values(SpeedCase{1.0f, false, 32}, SpeedCase{2.0f, false, 16},
                                         SpeedCase{2.0f, true, 32}, SpeedCase{0.5f, false, 64}));

TEST_F(FadeControllerTest, NothingAdvancesWhileTheTimeScaleIsZero) {
    engine::Task<void> task = fade->FadeOut(cancel.Token());
    Step(0.125f);
    GameTime::SetPaused(true);
    // Ten such steps would finish the fade twice over if paused time counted. The alpha holds at
    // 0.75 and goes on from there to 0.5 after the pause.
    Steps(10, 0.125f);
    EXPECT_EQ(Alpha(), 0.75f);
    EXPECT_TRUE(fade->IsRunning());
    GameTime::SetPaused(false);
    Step(0.125f);
    EXPECT_EQ(Alpha(), 0.5f);
}

TEST_F(FadeControllerTest, ACancelledFadeEndsWithTheCancellationAndStaysWhereItWas) {
    engine::Task<void> task = fade->FadeOut(cancel.Token());
    Steps(2, 0.125f);
    cancel.Cancel();
    Steps(4, 0.125f);
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.IsCanceled());
    // As with the timer, cancelling does not clear the running flag. The alpha stays at the 0.5
    // reached after two steps, and the overlay is not switched off.
    EXPECT_TRUE(fade->IsRunning());
    EXPECT_EQ(Alpha(), 0.5f);
    EXPECT_TRUE(overlay->ActiveSelf());
}

TEST_F(FadeControllerTest, ACompletedFadeAfterACancelledOneReturnsToIdle) {
    engine::Task<void> first = fade->FadeOut(cancel.Token());
    Step(0.125f);
    cancel.Cancel();
    Step(0.125f);
    ASSERT_TRUE(first.IsCanceled());
    // A cancelled source stays cancelled, so the second fade needs a token of its own. Completing
    // it clears the running flag that the first fade left set.
    engine::CancellationTokenSource fresh;
    engine::Task<void> second = fade->FadeIn(fresh.Token());
    Run(second, 40, 0.125f);
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.IsFaulted());
    EXPECT_FALSE(fade->IsRunning());
    EXPECT_EQ(Alpha(), 1.0f);
}

} // namespace
} // namespace Orrin::Game

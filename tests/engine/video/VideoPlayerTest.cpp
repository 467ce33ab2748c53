/*
 * Steps a player through a quarter-second clip and checks its time, frame, play state and end
 * events. Sixteen steps of 1/64 s make up one pass, and such steps add up exactly in floating
 * point, so a test can stop right at the end or one step before it. The fixture's listener counts
 * the end events and records whether the player was still playing when each was raised.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::VideoPlayer;

// A quarter-second clip (16 frames of 1/64 s) whose only layer fades in over its length.
std::shared_ptr<engine::VideoClip> QuarterSecondClip() {
    auto clip = std::make_shared<engine::VideoClip>();
    clip->duration = 0.25f;
    // 0.25 * 32 gives 8 video frames, so each one lasts two steps.
    clip->frameRate = 32.0f;
    engine::VideoLayer logo;
    logo.name = "logo";
    logo.curves = {
        {engine::AnimatedProperty::ColorA, engine::AnimationCurve::Linear({{0.0f, 0.0f}, {0.25f, 1.0f}})}};
    clip->layers = {logo};
    return clip;
}

class VideoPlayerTest : public enginetest::EngineFixture {
protected:
    VideoPlayerTest()
        : object(engine::SceneObject::Create("Screen")), player(object.AddComponent<VideoPlayer>()) {
        player.SetClip(QuarterSecondClip());
        subscription = player.LoopPointReached().Add([this](VideoPlayer& reached) {
            ++ends;
            playingAtEnd = reached.IsPlaying();
        });
    }
    // Must stay declared before the player, because members are initialised in this order and the
    // player is added to this object.
    engine::SceneObject& object;
    VideoPlayer& player;
    engine::Subscription subscription;
    int ends = 0;
    bool playingAtEnd = false;
};

TEST_F(VideoPlayerTest, LoopingClipRaisesTheEndEventAtEveryEndAndPlaysOn) {
    player.SetLooping(true);
    // One step short of the end.
    Steps(15, kFrame64);
    EXPECT_EQ(ends, 0);
    Step(kFrame64);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(playingAtEnd);
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
    Steps(40, kFrame64); // 3.5 clip lengths in all
    // 16 + 40 = 56 steps reach the end at 16, 32 and 48. The 8 left over give 0.125 s, which is
    // frame 0.125 * 32 = 4 and half of the fade.
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.125f);
    EXPECT_EQ(player.Frame(), 4);
    EXPECT_FLOAT_EQ(player.CurrentLayers().at(0).color.a, 0.5f);
}

TEST_F(VideoPlayerTest, NonLoopingClipRaisesItOnceAndStopsOnItsLastFrame) {
    Steps(16, kFrame64);
    EXPECT_EQ(ends, 1);
    // Playing has already ended when the listener is called.
    EXPECT_FALSE(playingAtEnd);
    EXPECT_FALSE(player.IsPlaying());
    Steps(32, kFrame64);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(player.Time(), 0.25f);
    // 0.25 * 32 would be frame 8, but the last one is 7, so the index is held there.
    EXPECT_EQ(player.Frame(), player.FrameCount() - 1);
    EXPECT_FLOAT_EQ(player.CurrentLayers().at(0).color.a, 1.0f);

    player.Play(); // a finished player starts again from 0
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
    Steps(16, kFrame64);
    EXPECT_EQ(ends, 2);
}

TEST_F(VideoPlayerTest, AdvancesOnUnscaledTime) {
    // A scale of 0 freezes scaled time, yet 8 steps still bring the player to 8 / 64 = 0.125 s.
    engine::Time::SetTimeScale(0.0f);
    Steps(8, kFrame64);
    EXPECT_FLOAT_EQ(player.Time(), 0.125f);
    Steps(8, kFrame64);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, PauseHoldsStopRewindsAndDisablingStops) {
    Steps(4, kFrame64);
    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    EXPECT_FALSE(player.IsPlaying());
    Steps(4, kFrame64);
    // Only the 4 steps before the pause count.
    EXPECT_FLOAT_EQ(player.Time(), 0.0625f);
    player.Play();
    Steps(4, kFrame64);
    EXPECT_FLOAT_EQ(player.Time(), 0.125f);
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
    // Longer than the whole clip, so a player that had gone on after Stop would have raised the
    // event.
    Steps(20, kFrame64);
    EXPECT_EQ(ends, 0);

    player.Play();
    Steps(4, kFrame64);
    player.SetEnabled(false);
    // Disabling stops and rewinds at once, with no step in between.
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsAtEachEnablingUnlessTurnedOff) {
    EXPECT_FALSE(player.IsPlaying()); // starts at the first advance, after the clip was set
    Step(kFrame64);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.015625f);

    object.SetActive(false);
    object.SetActive(true);
    Step(kFrame64);
    EXPECT_TRUE(player.IsPlaying());
    // One step's worth and not two: the second enabling started the clip from 0.
    EXPECT_FLOAT_EQ(player.Time(), 0.015625f);

    auto& quiet = engine::SceneObject::Create("Quiet").AddComponent<VideoPlayer>();
    quiet.SetPlayOnAwake(false);
    quiet.SetClip(QuarterSecondClip());
    Steps(4, kFrame64);
    EXPECT_FALSE(quiet.IsPlaying());
    EXPECT_FLOAT_EQ(quiet.Time(), 0.0f);
}

TEST_F(VideoPlayerTest, PlayWithoutAClipWarnsAndDoesNothing) {
    auto& empty = engine::SceneObject::Create("Empty").AddComponent<VideoPlayer>();
    engine::LogCapture capture;
    empty.Play();
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "without a clip"), 1u);
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_TRUE(empty.CurrentLayers().empty());
    // With no target set, the player's own object is the target.
    EXPECT_EQ(&empty.TargetObject(), &empty.GetSceneObject());
}

TEST_F(VideoPlayerTest, AnEndListenerMayRestartTheClip) {
    // Play called from inside the event must last: the step that ended the clip neither stops the
    // player afterwards nor moves it on from 0. The fixture's own listener still counts both ends.
    auto restart = player.LoopPointReached().Add([](VideoPlayer& reached) { reached.Play(); });
    Steps(16, kFrame64);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(player.Time(), 0.0f);
    Steps(16, kFrame64);
    EXPECT_EQ(ends, 2);
}

} // namespace

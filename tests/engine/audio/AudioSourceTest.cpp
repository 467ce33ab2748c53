/*
 * Plays a quarter-second tone through an AudioSource and steps the engine frame by frame, checking
 * the playing state, the time and the number of voices on the device. The fixture gives each test
 * a fresh object and source with the clip already set. Because a 1/64 s step covers a whole number
 * of samples, the tests can name the exact step at which a sound ends.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;

// A quarter-second tone: 12000 frames at 48 kHz, which 1/64 s frames (750 frames each) reach in
// exactly 16 frames on the null device.
std::shared_ptr<engine::AudioClip> QuarterSecondTone() {
    return engine::ClipSynth::FromJson(
        {{"layers", {{{"waveform", "sine"}, {"frequency", 440}, {"duration", 0.25}}}}}, "tone");
}

class AudioSourceTest : public enginetest::EngineFixture {
protected:
    AudioSourceTest()
        : object(engine::SceneObject::Create("Speaker")), source(object.AddComponent<AudioSource>()),
          clip(QuarterSecondTone()) {
        source.SetClip(clip);
    }
    // Members initialise in declaration order, and `source` is added to `object`, so `object` has
    // to stay first.
    engine::SceneObject& object;
    AudioSource& source;
    std::shared_ptr<engine::AudioClip> clip;
};

TEST_F(AudioSourceTest, PlaysPausesResumesAndStopsAtTheClipsEnd) {
    ASSERT_EQ(clip->SampleCount(), 12000);
    EXPECT_FALSE(source.PlayOnAwake());
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Steps(8, kFrame64);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);

    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Steps(4, kFrame64);
    EXPECT_FLOAT_EQ(source.Time(), 0.125f); // a paused voice does not move

    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // 8 steps before the pause and 7 now make 15, and 15/64 = 0.234375 s, one step short of the
    // end.
    Steps(7, kFrame64);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.234375f);
    Step(kFrame64); // the 16th frame of play reaches the end
    EXPECT_FALSE(source.IsPlaying());
    // At the end the time goes back to zero instead of resting at 0.25.
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, LoopKeepsPlayingAndWrapsTime) {
    source.SetLoop(true);
    source.Play();
    Steps(40, kFrame64); // 2.5 clip lengths
    EXPECT_TRUE(source.IsPlaying());
    // 40/64 = 0.625 s, less two full passes of 0.25 s, leaves 0.125 s.
    EXPECT_FLOAT_EQ(source.Time(), 0.125f);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    Step(kFrame64);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayPositionAndPitchScalesTheRate) {
    source.Play();
    source.SetTime(0.2f);
    EXPECT_FLOAT_EQ(source.Time(), 0.2f);
    Steps(3, kFrame64); // 0.2 + 3/64 < 0.25
    EXPECT_TRUE(source.IsPlaying());
    // The fourth step would reach 0.2625 s, past the end.
    Step(kFrame64);
    EXPECT_FALSE(source.IsPlaying());

    source.SetPitch(2.0f);
    // Playing again starts from the beginning: 7 steps of 1500 samples give 10500 of 12000, and
    // the eighth finishes the clip.
    source.Play();
    Steps(7, kFrame64);
    EXPECT_TRUE(source.IsPlaying());
    Step(kFrame64); // at double rate the clip lasts 8 frames
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithTheSource) {
    auto shortClip = engine::ClipSynth::FromJson(
        {{"layers", {{{"waveform", "square"}, {"frequency", 880}, {"duration", 0.125}}}}}, "blip");
    source.PlayOneShot(shortClip, 0.5f);
    // IsPlaying counts one-shots too; the source's own clip has not been started here.
    EXPECT_TRUE(source.IsPlaying());
    Steps(8, kFrame64);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.PlayOneShot(shortClip);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Read without a step in between, so Stop has to release both voices at once.
    EXPECT_EQ(engine::AudioSystem::Device().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsAndPlayOnAwakePlaysAtEnabling) {
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    {
        engine::LogCapture capture;
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "disabled"), 1u);
    }
    // Set while the object is inactive, so the activation alone has to start the clip.
    source.SetPlayOnAwake(true);
    object.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheSourceReleasesItsVoices) {
    // A looping voice cannot run out by itself, so only the destruction can bring the count to
    // zero.
    source.SetLoop(true);
    source.Play();
    EXPECT_EQ(engine::AudioSystem::Device().VoiceCount(), 1u);
    engine::SceneObject::Destroy(object);
    Step(kFrame64);
    EXPECT_EQ(engine::AudioSystem::Device().VoiceCount(), 0u);
}

} // namespace

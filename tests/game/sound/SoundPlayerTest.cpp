/*
 * Tests single SoundPlayers without a manager, each on its own scene object with its own audio
 * source. Play hands a player a clip, a mixer group and a callback, and the player then stays busy
 * until its clip ends or a stop completes. At that point it resets its source, deactivates its
 * object and reports the clip's name and its own number once. The fixture collects those reports,
 * and the tests step frames of 1/64 s to pin down the frame in which each one comes.
 */
#include "game/sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

using Orrin::Game::SoundPlayer;

// 12000 samples at 48 kHz: at 1/64 s frames the null device reaches the end in frame 16, and the
// player sees it in the update of frame 17.
std::shared_ptr<engine::AudioClip> QuarterSecondTone(const std::string& name) {
    return engine::ClipSynth::FromJson(
        {{"layers", {{{"waveform", "sine"}, {"frequency", 440}, {"duration", 0.25}}}}}, name);
}

// One finish report as the callback received it. The defaulted comparison lets a test compare the
// whole recorded list in one expectation.
struct Finish {
    std::string clip;
    std::uint32_t uid;
    bool operator==(const Finish&) const = default;
};

class SoundPlayerTest : public enginetest::EngineFixture {
protected:
    SoundPlayerTest() : tone(QuarterSecondTone("tone")) {
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        engine::Assets::LoadCatalog();
        mixer = engine::Assets::WaitForCompletion<engine::AudioMixer>("audio/game-mixer").Value();
        first = &MakePlayer("Player0", 0);
        second = &MakePlayer("Player1", 1);
    }

    // Builds the object by hand: the source is assigned before Initialize gives the player its
    // number. No frame is stepped, so the new player's object is still active when this returns.
    SoundPlayer& MakePlayer(const std::string& name, std::uint32_t uid) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        auto& source = object.AddComponent<engine::AudioSource>();
        auto& player = object.AddComponent<SoundPlayer>();
        player.SetAudioSource(&source);
        player.Initialize(uid);
        return player;
    }

    // The callback writes to the fixture's list through a captured this, so it may only be called
    // while the fixture lives.
    SoundPlayer::FinishCallback Recorder() {
        return [this](const std::string& clip, std::uint32_t uid) { finishes.push_back({clip, uid}); };
    }

    std::uint32_t Start(SoundPlayer& player, bool loop = false) {
        return player.Play(tone, loop, Recorder(), mixer->FindGroup("Master/Game/SE"));
    }

    std::shared_ptr<engine::AudioClip> tone;
    std::shared_ptr<engine::AudioMixer> mixer;
    SoundPlayer* first = nullptr;
    SoundPlayer* second = nullptr;
    std::vector<Finish> finishes;
};

TEST_F(SoundPlayerTest, IdlePlayerDeactivatesAtItsStartAndAnswersNothing) {
    EXPECT_EQ(first->HandleId(), SoundPlayer::InvalidHandle);
    Step(kFrame64);
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->GetSoundTime(), 0.0f);
    EXPECT_EQ(first->GetSoundName(), "");

    // With no sound to end, a stop must not report a finish, and a pause must not stick, or the
    // next sound might start out paused.
    first->Stop(0.0f);
    first->Pause();
    first->UnPause();
    EXPECT_TRUE(finishes.empty());
    EXPECT_FALSE(first->IsPaused());
}

TEST_F(SoundPlayerTest, StartsOnTheGroupAtHalfVolumeWithHandlesCountingFromOneAcrossPlayers) {
    // Both objects are inactive after this frame, so the active check below shows that Play
    // switches the object on again.
    Step(kFrame64); // both players idle and inactive
    const std::uint32_t a = Start(*first, true);
    const std::uint32_t b = Start(*second);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(first->HandleId(), 1u);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());

    engine::AudioSource& source = *first->AudioSource();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.Loop());
    EXPECT_FLOAT_EQ(source.Volume(), SoundPlayer::StartVolume);
    EXPECT_EQ(source.OutputAudioMixerGroup()->Path(), "Master/Game/SE");
    EXPECT_EQ(first->GetSoundName(), "tone");

    // A busy player refuses and keeps its sound; the refusal uses up no handle.
    auto other = QuarterSecondTone("other");
    // The refusal is told only by the returned handle. The group passed is null, but the running
    // sound keeps its clip, its handle and its own group.
    EXPECT_EQ(first->Play(other, false, Recorder(), nullptr), SoundPlayer::InvalidHandle);
    EXPECT_EQ(source.Clip(), tone);
    EXPECT_EQ(first->HandleId(), 1u);
    EXPECT_EQ(SoundPlayer::LastHandle(), 2u);
}

TEST_F(SoundPlayerTest, OneShotFinishesInTheFrameAfterItsAudioEnds) {
    Start(*first);
    // The audio has ended after these 16 frames, but the player still counts as busy, because it
    // looks at its source only in its next update.
    Steps(16, kFrame64);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(finishes.empty());

    Step(kFrame64);
    EXPECT_EQ(finishes, (std::vector<Finish>{{"tone", 0}}));
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_EQ(first->HandleId(), SoundPlayer::InvalidHandle);
    EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
    engine::AudioSource& source = *first->AudioSource();
    // The source is handed back without a clip, at full volume and not looping, so nothing of this
    // sound carries over to the next one.
    EXPECT_EQ(source.Clip(), nullptr);
    EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
    EXPECT_FALSE(source.Loop());

    Steps(4, kFrame64);
    EXPECT_EQ(finishes.size(), 1u); // the notification is dropped after its one call
}

TEST_F(SoundPlayerTest, StopWithoutFadeFinishesInsideTheCall) {
    Start(*second, true);
    // The sound loops and no frame is stepped, so the finish can come only from this call. Callers
    // must expect their callback to run before Stop returns.
    second->Stop(0.0f);
    EXPECT_EQ(finishes, (std::vector<Finish>{{"tone", 1}}));
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_FALSE(second->GetSceneObject().ActiveSelf());
}

TEST_F(SoundPlayerTest, FadedStopRunsOnceAndASecondStopNeitherRestartsNorShortensIt) {
    Start(*first, true);
    first->Stop(0.5f);
    // Eight frames are 0.125 s, a quarter of the fade: the volume must have dropped but not yet
    // reached zero.
    Steps(8, kFrame64);
    const float halfway = first->AudioSource()->Volume();
    EXPECT_LT(halfway, SoundPlayer::StartVolume);
    EXPECT_GT(halfway, 0.0f);

    first->Stop(0.5f); // ignored: the fade keeps its end at 0.5 s
    first->Stop(0.0f); // ignored as well: no stop shortens a fade
    EXPECT_TRUE(first->IsPlaying());
    // Together with the 8 frames before, this makes 31 of the fade's 32. A fade restarted by the
    // second stop would run on to frame 40.
    Steps(23, kFrame64);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(finishes.empty());
    Step(kFrame64); // 32 frames of 1/64 s: 0.5 s
    EXPECT_EQ(finishes.size(), 1u);
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->AudioSource()->Volume(), 1.0f);

    // The next start plays at the start volume, whatever the fade left.
    Start(*first);
    EXPECT_FLOAT_EQ(first->AudioSource()->Volume(), SoundPlayer::StartVolume);
}

TEST_F(SoundPlayerTest, FadeOutlivedByItsClipNeverTouchesTheNextSound) {
    Start(*first);
    // The fade needs 64 frames, but the clip is released in frame 17, so the player becomes free
    // with most of the fade still to run.
    first->Stop(1.0f); // longer than the clip
    Steps(17, kFrame64);
    ASSERT_EQ(finishes.size(), 1u);

    // A looping sound does not end by itself. If it stops or grows quieter below, the leftover
    // fade has reached it.
    const std::uint32_t next = Start(*first, true);
    Steps(64, kFrame64); // past where the old fade would have ended
    EXPECT_EQ(first->HandleId(), next);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_FLOAT_EQ(first->AudioSource()->Volume(), SoundPlayer::StartVolume);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(SoundPlayerTest, PausedPlayerIsKeptThoughItsSourceIsSilent) {
    Start(*first);
    Steps(4, kFrame64);
    first->Pause();
    EXPECT_TRUE(first->IsPaused());
    // A paused source reports that it is not playing, just as an ended one does, so the player has
    // to remember the pause to tell the two apart.
    EXPECT_FALSE(first->AudioSource()->IsPlaying());
    Steps(40, kFrame64);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(finishes.empty());
    EXPECT_FLOAT_EQ(first->GetSoundTime(), 0.0625f);

    first->UnPause();
    EXPECT_FALSE(first->IsPaused());
    Steps(12, kFrame64); // the remaining 0.1875 s
    EXPECT_TRUE(first->IsPlaying());
    Step(kFrame64);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(SoundPlayerTest, SuspendedApplicationDoesNotEndTheSound) {
    Start(*first);
    // Thirty frames are well past the 17 that normally release this clip, so only the suspension
    // can be holding the finish back.
    GetEngine().PostApplicationPause(true);
    Steps(30, kFrame64);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(finishes.empty());

    GetEngine().PostApplicationPause(false);
    // The pause is lifted and the focus taken before the next frame, so that frame tests lost
    // focus alone. Either condition is enough to hold the finish back.
    GetEngine().PostApplicationFocus(false);
    Step(kFrame64);
    EXPECT_TRUE(first->IsPlaying()); // focus lost: still suspended

    GetEngine().PostApplicationFocus(true);
    Step(kFrame64);
    // The held finish is not lost: the first frame with neither condition left reports it.
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(SoundPlayerTest, SoundTimeMovesTheSourcePosition) {
    const std::uint32_t handle = Start(*first);
    ASSERT_NE(handle, SoundPlayer::InvalidHandle);
    first->SetSoundTime(0.125f);
    EXPECT_FLOAT_EQ(first->GetSoundTime(), 0.125f);
    // Moving to 0.125 s leaves half of the clip, 8 frames instead of 16. The finish follows in the
    // ninth.
    Steps(8, kFrame64); // the rest of the clip
    Step(kFrame64);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(SoundPlayerTest, WithoutAnAudioSourceAccessorsAnswerNothing) {
    // This player gets neither a source nor a call to Initialize. Reads must answer with empty
    // values, setting the time must do nothing, and the number stays at the invalid value until
    // Initialize sets it.
    auto& player = engine::SceneObject::Create("Bare").AddComponent<SoundPlayer>();
    EXPECT_FLOAT_EQ(player.GetSoundTime(), 0.0f);
    EXPECT_EQ(player.GetSoundName(), "");
    player.SetSoundTime(1.0f);
    EXPECT_EQ(player.UId(), SoundPlayer::InvalidHandle);
}

} // namespace

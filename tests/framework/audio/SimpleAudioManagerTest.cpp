/*
 * Checks the sixteen-slot audio manager: how it hands out sources for effects and music, fades the
 * music, and frees slots again. Playing something claims the first free slot, whose audible volume
 * is its base volume multiplied by its fade. Fades run as routines on scaled time, so tests
 * advance them with frames of 1/64 second, a step that floats represent exactly. Stopping music
 * returns a task that completes once the source is stopped. Several tests check that an
 * interrupted fade leaves no trace on the next user of the same slot.
 */
#include "framework/audio/SimpleAudioManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "support/EngineFixture.h"

namespace {

using engine::AudioSource;
using KestrelFramework::Fw::AudioManagerBase;
using KestrelFramework::Fw::Context;
using KestrelFramework::Fw::MixerGroupKind;
using KestrelFramework::Fw::SimpleAudioManager;

// 12000 frames at 48 kHz: 1/64 s frames reach its end on the null device in exactly 16 frames.
std::shared_ptr<engine::AudioClip> QuarterSecondTone(const std::string& name) {
    return engine::ClipSynth::FromJson(
        {{"layers", {{{"waveform", "sine"}, {"frequency", 440}, {"duration", 0.25}}}}}, name);
}

class SimpleAudioManagerTest : public enginetest::EngineFixture {
protected:
    // The clips are synthesised in the initialiser list; the mixer, by contrast, is an asset and
    // needs the loaders and catalogue set up in the body first.
    SimpleAudioManagerTest() : effect(QuarterSecondTone("effect")), music(QuarterSecondTone("music")) {
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        engine::Assets::LoadCatalog();
        context = &engine::SceneObject::Create("Context", nullptr, false).AddComponent<Context>();
        manager = &engine::SceneObject::Create("Audio").AddComponent<SimpleAudioManager>();
        manager->SetMixer(engine::Assets::WaitForCompletion<engine::AudioMixer>(
                              std::string(AudioManagerBase::GameMixerAddress))
                              .Value());
        manager->Initialize(*context);
    }
    // The time scale is global, so a test that fails while time is stopped must not leave it
    // stopped for the next one.
    ~SimpleAudioManagerTest() override { engine::Time::SetTimeScale(1.0f); }

    AudioSource& SourceOf(std::size_t slot) { return *manager->Slots().at(slot)->Source(); }
    float FadeOf(std::size_t slot) { return manager->Slots().at(slot)->Fade(); }
    // A faulted task also counts as done, so both conditions are needed to tell a clean end from
    // an error.
    bool Finished(engine::Task<void>& task) { return task.IsDone() && !task.IsFaulted(); }

    std::shared_ptr<engine::AudioClip> effect;
    std::shared_ptr<engine::AudioClip> music;
    Context* context = nullptr;
    SimpleAudioManager* manager = nullptr;
};

TEST_F(SimpleAudioManagerTest, RegistersUnderBothTypesAndBuildsSixteenIdleSources) {
    EXPECT_EQ(manager->GetInstanceTypes(),
              (std::vector<std::type_index>{typeid(AudioManagerBase), typeid(SimpleAudioManager)}));
    ASSERT_EQ(manager->Slots().size(), 16u);
    // The sources sit as components on the manager's own scene object, one per slot.
    EXPECT_EQ(manager->GetSceneObject().GetComponents<AudioSource>().size(), 16u);
    for (const auto& slot : manager->Slots()) {
        EXPECT_FALSE(slot->Source()->PlayOnAwake());
        EXPECT_FALSE(slot->Source()->IsPlaying());
        EXPECT_FLOAT_EQ(slot->BaseVolume(), 1.0f);
        EXPECT_FLOAT_EQ(slot->Fade(), 1.0f);
    }
    EXPECT_EQ(manager->BgmAudioSource(), nullptr);
}

TEST_F(SimpleAudioManagerTest, SeventeenthEffectIsDroppedUntilASlotFrees) {
    for (int i = 0; i < 16; ++i) {
        manager->PlaySe(effect, 0.5f);
    }
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_TRUE(SourceOf(i).IsPlaying());
        EXPECT_EQ(SourceOf(i).Priority(), SimpleAudioManager::EffectPriority);
        EXPECT_FALSE(SourceOf(i).Loop());
        EXPECT_FLOAT_EQ(SourceOf(i).Volume(), 0.5f);
        EXPECT_EQ(SourceOf(i).OutputAudioMixerGroup()->Path(), "Master/Game/SE");
    }
    auto seventeenth = QuarterSecondTone("seventeenth");
    manager->PlaySe(seventeenth);
    // CreateAudioSource shares the pool with the effects and returns null when it is full, so
    // callers have to check the result.
    EXPECT_EQ(manager->CreateAudioSource(seventeenth, MixerGroupKind::Se, false), nullptr);
    for (std::size_t i = 0; i < 16; ++i) {
        // The late request must not steal a slot: the sources still hold the first clip.
        EXPECT_EQ(SourceOf(i).Clip(), effect);
    }

    // 16 frames of 1/64 second are 0.25 s, the full length of the clip.
    Steps(16, kFrame64); // every effect reaches its end
    manager->PlaySe(seventeenth);
    // The search starts at the lowest index, so slot 0 is reused first. Its volume is back at 1.0,
    // not the 0.5 of the previous effect.
    EXPECT_EQ(SourceOf(0).Clip(), seventeenth);
    EXPECT_TRUE(SourceOf(0).IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 1.0f);
}

TEST_F(SimpleAudioManagerTest, NaNVolumeCountsAsSilence) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    manager->PlaySe(effect, nan);
    manager->PlayBgm(music, 0.0f, nan);
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 0.0f);
    EXPECT_FLOAT_EQ(manager->Slots()[0]->BaseVolume(), 0.0f);
    // The silent effect still occupies slot 0, which is why the music lands in slot 1.
    EXPECT_FLOAT_EQ(SourceOf(1).Volume(), 0.0f);
    EXPECT_EQ(manager->BgmAudioSource(), &SourceOf(1));
}

TEST_F(SimpleAudioManagerTest, MusicLoopsOnTheBgmGroupAndIsNotReplaced) {
    manager->PlayBgm(music, 0.0f, 0.8f);
    AudioSource* bgm = manager->BgmAudioSource();
    ASSERT_EQ(bgm, &SourceOf(0));
    EXPECT_TRUE(bgm->Loop());
    EXPECT_EQ(bgm->OutputAudioMixerGroup()->Path(), "Master/Game/BGM");
    EXPECT_FLOAT_EQ(bgm->Volume(), 0.8f);

    auto other = QuarterSecondTone("other");
    // A request made while music is playing is ignored: the first clip stays and no second slot is
    // claimed. To change the music, stop the current one first.
    manager->PlayBgm(other, 0.0f, 1.0f);
    EXPECT_EQ(manager->BgmAudioSource(), bgm);
    EXPECT_EQ(bgm->Clip(), music);
    EXPECT_FALSE(SourceOf(1).IsPlaying());

    // 40 frames are 0.625 s, two and a half times the clip's length.
    Steps(40, kFrame64); // well past the clip's length: it loops
    EXPECT_TRUE(bgm->IsPlaying());
}

TEST_F(SimpleAudioManagerTest, FadeInRisesWithScaledTimeToFull) {
    manager->PlayBgm(music, 0.25f, 0.8f);
    // The fade starts at 0 in the call itself, not on the next frame, so the music is never heard
    // at full volume before it rises.
    EXPECT_FLOAT_EQ(FadeOf(0), 0.0f);
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 0.0f);
    EXPECT_TRUE(SourceOf(0).IsPlaying());
    EXPECT_EQ(manager->RunningRoutineCount(), 1u);

    Step(kFrame64);
    // A fade of 0.25 s takes 16 frames, so each adds 1/16 = 0.0625; the source then plays at 0.8 *
    // 0.0625 = 0.05.
    EXPECT_FLOAT_EQ(FadeOf(0), 0.0625f);
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 0.8f * 0.0625f);
    engine::Time::SetTimeScale(0.0f);
    Steps(2, kFrame64); // scaled time stands still
    EXPECT_FLOAT_EQ(FadeOf(0), 0.0625f);
    engine::Time::SetTimeScale(1.0f);
    // With the one frame before the pause this makes 15 of 16, or 0.9375. The two frames at time
    // scale zero added nothing.
    Steps(14, kFrame64);
    EXPECT_FLOAT_EQ(FadeOf(0), 0.9375f);
    Step(kFrame64);
    EXPECT_FLOAT_EQ(FadeOf(0), 1.0f);
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 0.8f);
    // The routine ends when the fade is full, so nothing goes on writing to the slot.
    EXPECT_EQ(manager->RunningRoutineCount(), 0u);
}

TEST_F(SimpleAudioManagerTest, StopWithoutMusicOrWithoutFadeCompletesAtOnce) {
    auto nothing = manager->StopBgm(1.0f);
    // With no music playing the task comes back already completed, so a caller can await it
    // without checking first.
    EXPECT_TRUE(Finished(nothing));

    manager->PlayBgm(music);
    auto stop = manager->StopBgm(0.0f);
    EXPECT_TRUE(Finished(stop));
    EXPECT_FALSE(SourceOf(0).IsPlaying());
    EXPECT_EQ(manager->BgmAudioSource(), nullptr);
}

TEST_F(SimpleAudioManagerTest, FadeOutLowersTheMusicThenStopsIt) {
    manager->PlayBgm(music, 0.0f, 1.0f);
    auto stop = manager->StopBgm(0.25f);
    EXPECT_FALSE(stop.IsDone());
    // Four of the sixteen frames lower the fade from 1 to 0.75; eleven more leave 1/16, and the
    // last one reaches 0, stops the source and completes the task.
    Steps(4, kFrame64);
    EXPECT_FLOAT_EQ(FadeOf(0), 0.75f);
    EXPECT_TRUE(SourceOf(0).IsPlaying());
    Steps(11, kFrame64);
    EXPECT_FALSE(stop.IsDone());
    EXPECT_FLOAT_EQ(FadeOf(0), 0.0625f);
    Step(kFrame64);
    EXPECT_TRUE(Finished(stop));
    EXPECT_FLOAT_EQ(FadeOf(0), 0.0f);
    EXPECT_FALSE(SourceOf(0).IsPlaying());
    EXPECT_EQ(manager->BgmAudioSource(), nullptr);
}

// Without ending the fade-in, its routine went on writing the slot's fade after the stop, and the
// next effect on the slot played at the fade's level.
TEST_F(SimpleAudioManagerTest, FadeInInterruptedByStopLeavesTheNextEffectAtFullVolume) {
    manager->PlayBgm(music, 1.0f, 1.0f);
    // Eight frames of a 64-frame fade-in give 8 / 64 = 0.125, so the stop arrives while the
    // routine is still running.
    Steps(8, kFrame64);
    EXPECT_FLOAT_EQ(FadeOf(0), 0.125f);
    auto stop = manager->StopBgm(0.0f);
    EXPECT_TRUE(Finished(stop));
    EXPECT_EQ(manager->RunningRoutineCount(), 0u);

    manager->PlaySe(effect, 1.0f);
    // The effect must land on the slot the music left, otherwise the checks below would look at a
    // slot the fade never touched.
    ASSERT_EQ(SourceOf(0).Clip(), effect);
    // Checked over several frames, because a fade-in left running would change the level on a
    // later frame and not at once.
    for (int frame = 0; frame < 8; ++frame) {
        Step(kFrame64);
        EXPECT_FLOAT_EQ(FadeOf(0), 1.0f);
        EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 1.0f);
    }
}

// Without the hand-over, the first fade-out went on, silenced the new music on the same slot and
// then stopped it and cleared it as the music slot.
TEST_F(SimpleAudioManagerTest, StopDuringFadeOutTakesOverAndLeavesTheNextMusicAlone) {
    manager->PlayBgm(music, 0.0f, 1.0f);
    auto slowStop = manager->StopBgm(0.5f);
    Steps(8, kFrame64);
    // The slow stop lasts 32 frames, so after 8 of them the fade is 1 - 8 / 32 = 0.75.
    EXPECT_FLOAT_EQ(FadeOf(0), 0.75f);
    auto quickStop = manager->StopBgm(0.0f);
    EXPECT_TRUE(Finished(quickStop));
    EXPECT_FALSE(SourceOf(0).IsPlaying());

    auto next = QuarterSecondTone("next");
    manager->PlayBgm(next, 0.0f, 1.0f);
    ASSERT_EQ(manager->BgmAudioSource(), &SourceOf(0));
    Step(kFrame64);
    // The stop that was taken over still completes without a fault, on the next frame, so whoever
    // awaits it is not left waiting.
    EXPECT_TRUE(Finished(slowStop));
    // The first fade-out had 24 frames left. With the step above, 31 frames pass, enough to show
    // that it no longer acts on the new music.
    Steps(30, kFrame64);
    EXPECT_EQ(manager->BgmAudioSource(), &SourceOf(0));
    EXPECT_TRUE(SourceOf(0).IsPlaying());
    EXPECT_FLOAT_EQ(SourceOf(0).Volume(), 1.0f);
}

TEST_F(SimpleAudioManagerTest, CreateAudioSourcePreparesAFreshSlotWithoutPlaying) {
    // The music takes slot 0 with a volume of 0.3 and a running fade, so the checks below also
    // show that neither carries over to the fresh slot.
    manager->PlayBgm(music, 0.5f, 0.3f);
    AudioSource* source = manager->CreateAudioSource(effect, MixerGroupKind::Master, true);
    ASSERT_EQ(source, &SourceOf(1));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), effect);
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->OutputAudioMixerGroup()->Path(), "Master");
    // The source keeps the default priority, unlike PlaySe, which sets the effect priority;
    // starting playback is left to the caller.
    EXPECT_EQ(source->Priority(), AudioSource::DefaultPriority);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
}

} // namespace

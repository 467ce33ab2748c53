/*
 * Checks the static SoundUtility calls against a SoundManager built from its real template, or
 * against a root that has none. The fixture opens the audio system and loads the asset catalogue,
 * and each test then chooses the state of the root. InstallManager has to come before Preload, and
 * Preload before a test that plays effects by id, since the clips arrive one frame after they are
 * asked for. Results are read from the returned handles, the manager's players and entries, the
 * mixer and the captured log.
 */
#include "game/sound/SoundUtility.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "game/app/ApplicationManager.h"
#include "game/sound/SoundAssets.h"
#include "game/sound/SoundManager.h"
#include "support/EngineFixture.h"

namespace {

using Orrin::Game::ApplicationManager;
using Orrin::Game::SoundChannel;
using Orrin::Game::SoundEffectId;
using Orrin::Game::SoundManager;
using Orrin::Game::SoundPlayer;
using Orrin::Game::SoundUtility;

// Serves both as the loop bound and as the first id out of range. The loops cast 0, 1, 2 and so on
// straight to SoundEffectId, so the ids have to stay contiguous from zero.
constexpr int EffectCount = static_cast<int>(SoundEffectId::Count);

class SoundUtilityTest : public enginetest::EngineFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so this setup runs again before each
    // body. No manager is installed here, which lets a test also cover the root without one.
    SoundUtilityTest() {
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        Orrin::Game::RegisterSoundAssets();
        engine::Assets::LoadCatalog();
    }

    // The root as its start-up leaves it: holding the sound manager built from its template.
    SoundManager& InstallManager() {
        auto& context = engine::SceneObject::Create("Context", nullptr, false)
                            .AddComponent<KestrelFramework::Fw::Context>();
        // Waits for the template in place, so installing the manager takes no frame step and the
        // frame count a test sees is its own.
        auto managerTemplate = engine::Assets::WaitForCompletion<engine::ObjectTemplate>(
                                   std::string(Orrin::Game::SoundManagerTemplateAddress))
                                   .Value();
        auto* manager = managerTemplate->Instantiate()->GetComponent<SoundManager>();
        // Initialized before it is installed, so SoundUtility finds a manager that is ready as
        // soon as the root exposes it.
        manager->Initialize(context);
        ApplicationManager::InstallForTests(nullptr, true, manager);
        return *manager;
    }

    // Needs InstallManager first: without a manager PreloadAllAsync also returns a finished task,
    // but loads nothing. A failing ASSERT leaves only this helper, not the test that called it, so
    // the test body runs on after the failure.
    void Preload() {
        auto preload = SoundUtility::PreloadAllAsync();
        Step(kFrame64);
        ASSERT_TRUE(preload.IsDone());
        ASSERT_FALSE(preload.IsFaulted());
    }
};

TEST_F(SoundUtilityTest, EveryEffectHasItsOwnCataloguedClipAndCountHasNone) {
    std::set<std::string> names;
    for (int id = 0; id < EffectCount; ++id) {
        const std::string name(SoundUtility::SoundNameOf(static_cast<SoundEffectId>(id)));
        EXPECT_TRUE(engine::Assets::Contains(name)) << id << " " << name;
        // The set drops duplicates, so two effects sharing one clip name would leave it smaller
        // than EffectCount in the check below.
        names.insert(name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(EffectCount));
    // Probes both sides of the valid range: the first id past the end, one below zero and one far
    // above. The lookup has to bound the id itself, because a cast enum can hold such values.
    EXPECT_EQ(SoundUtility::SoundNameOf(SoundEffectId::Count), "");
    EXPECT_EQ(SoundUtility::SoundNameOf(static_cast<SoundEffectId>(-1)), "");
    EXPECT_EQ(SoundUtility::SoundNameOf(static_cast<SoundEffectId>(1000)), "");
}

TEST_F(SoundUtilityTest, EveryCallBeforeTheRootHasASoundManagerLogsOnceAndDoesNothing) {
    ApplicationManager::InstallForTests(nullptr, false); // a root without its sound manager yet
    // Pairs each call with the operation name its log line must carry. A name appears twice where
    // the id and the string overloads are both covered.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"PreloadAllAsync", [] { EXPECT_TRUE(SoundUtility::PreloadAllAsync().IsDone()); }},
        {"LoadAsync", [] { EXPECT_TRUE(SoundUtility::LoadAsync(SoundEffectId::SE_Coin).IsDone()); }},
        {"LoadAsync", [] { EXPECT_TRUE(SoundUtility::LoadAsync(std::string("audio/se/walk")).IsDone()); }},
        {"Play", [] { EXPECT_EQ(SoundUtility::Play(SoundEffectId::SE_Coin), SoundUtility::FailedHandle); }},
        {"Play", [] { EXPECT_EQ(SoundUtility::Play("audio/se/coin"), SoundUtility::FailedHandle); }},
        {"Stop", [] { SoundUtility::Stop(SoundEffectId::SE_Walk); }},
        {"Stop", [] { SoundUtility::Stop("audio/se/walk", 0.0f); }},
        {"StopAll", [] { SoundUtility::StopAll(); }},
        {"PauseAll", [] { SoundUtility::PauseAll(true); }},
        {"GetSoundTime", [] { EXPECT_FLOAT_EQ(SoundUtility::GetSoundTime(1), 0.0f); }},
        {"SetSoundTime", [] { SoundUtility::SetSoundTime(1, 0.5f); }},
        {"ReapplyVolumes", [] { SoundUtility::ReapplyVolumes(); }},
    };
    for (const auto& [operation, call] : calls) {
        SCOPED_TRACE(operation);
        // A new capture for each call, so the counts start from zero and one call's message cannot
        // hide another's silence.
        engine::LogCapture capture;
        call();
        // One entry in total and one error naming the operation together mean that the error is
        // the only thing logged.
        EXPECT_EQ(capture.Entries().size(), 1u);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, operation), 1u);
        EXPECT_TRUE(capture.Contains("no sound manager"));
    }
}

TEST_F(SoundUtilityTest, IdOutOfRangeLogsOnceAndGivesTheFailedHandle) {
    SoundManager& manager = InstallManager();
    Preload();
    // EffectCount sits directly past the last valid id and catches an off-by-one bound, while -1
    // catches a check of the upper bound alone.
    for (int bad : {EffectCount, -1, 255}) {
        SCOPED_TRACE(bad);
        const auto id = static_cast<SoundEffectId>(bad);
        engine::LogCapture capture;
        EXPECT_EQ(SoundUtility::Play(id), SoundUtility::FailedHandle);
        SoundUtility::Stop(id);
        EXPECT_TRUE(SoundUtility::LoadAsync(id).IsDone());
        // Play, Stop and LoadAsync log one error each, which makes three for each bad id. The
        // total below is also three, so nothing else is logged on the way.
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "out of range"), 3u);
        EXPECT_EQ(capture.Entries().size(), 3u);
    }
    // The rejected ids leave no registration behind and do not start the first player.
    EXPECT_FALSE(manager.IsRegistered(""));
    EXPECT_FALSE(manager.Players().front()->IsPlaying());
}

TEST_F(SoundUtilityTest, PreloadStartsAllFourteenLoadsAtOnce) {
    SoundManager& manager = InstallManager();
    auto preload = SoundUtility::PreloadAllAsync();
    for (int id = 0; id < EffectCount; ++id) {
        const std::string name(SoundUtility::SoundNameOf(static_cast<SoundEffectId>(id)));
        EXPECT_TRUE(manager.IsRegistered(name)) << name; // every load has begun
        // Registered but without an entry means that the load is under way. The entry appears only
        // once the clip has arrived, so these two checks tell a started load from a finished one.
        EXPECT_EQ(manager.FindEntry(name), nullptr) << name;
    }
    EXPECT_FALSE(preload.IsDone());
    Step(kFrame64); // one frame of load latency for all of them together
    ASSERT_TRUE(preload.IsDone());
    EXPECT_FALSE(preload.IsFaulted());
    for (int id = 0; id < EffectCount; ++id) {
        const std::string name(SoundUtility::SoundNameOf(static_cast<SoundEffectId>(id)));
        ASSERT_NE(manager.FindEntry(name), nullptr) << name;
        // Compares the clip's own name with the key, which would show results of the simultaneous
        // loads being stored under the wrong names.
        EXPECT_EQ(manager.FindEntry(name)->Clip()->Name(), name);
    }
    // Everything is known now: a second preload has nothing to wait for.
    EXPECT_TRUE(SoundUtility::PreloadAllAsync().IsDone());
}

TEST_F(SoundUtilityTest, PreloadEndsWithTheCancellation) {
    InstallManager();
    engine::CancellationTokenSource cancel;
    auto preload = SoundUtility::PreloadAllAsync(cancel.Token());
    // Cancelled before any frame has passed, while the loads are still pending. The step that
    // follows lets the task end.
    cancel.Cancel();
    Step(kFrame64);
    // A cancelled preload counts as faulted, and asking for its result rethrows the cancellation
    // instead of returning.
    ASSERT_TRUE(preload.IsFaulted());
    EXPECT_THROW(preload.Result(), engine::OperationCanceled);
}

TEST_F(SoundUtilityTest, PlayForwardsTheEffectsSoundAndChannel) {
    SoundManager& manager = InstallManager();
    Preload();
    const std::uint32_t coin = SoundUtility::Play(SoundEffectId::SE_Coin);
    const std::uint32_t walk = SoundUtility::Play(SoundEffectId::SE_Walk, true, SoundChannel::Env);
    // Handles on a new manager count up from 1 in the order of the Play calls, so here handle 1
    // belongs to player 0 and handle 2 to player 1.
    EXPECT_EQ(coin, 1u);
    EXPECT_EQ(walk, 2u);
    SoundPlayer& first = *manager.Players()[0];
    SoundPlayer& second = *manager.Players()[1];
    EXPECT_EQ(first.GetSoundName(), "audio/se/coin");
    // The coin was played without a channel, so this also pins the default channel to SE. The walk
    // names Env and must end up in that group.
    EXPECT_EQ(first.AudioSource()->OutputAudioMixerGroup()->Path(), "Master/Game/SE");
    EXPECT_EQ(second.GetSoundName(), "audio/se/walk");
    EXPECT_TRUE(second.AudioSource()->Loop());
    EXPECT_EQ(second.AudioSource()->OutputAudioMixerGroup()->Path(), "Master/Game/Env");

    // No frame runs between writing and reading the time, so playback cannot move it, and 0.125 is
    // exact as a float.
    SoundUtility::SetSoundTime(walk, 0.125f);
    EXPECT_FLOAT_EQ(SoundUtility::GetSoundTime(walk), 0.125f);
    EXPECT_EQ(SoundUtility::Play("audio/se/not-there"), SoundUtility::FailedHandle);
}

TEST_F(SoundUtilityTest, StopWithoutAFadeTimeFadesOverAQuarterSecond) {
    SoundManager& manager = InstallManager();
    Preload();
    // Looped, so that only the fade can end the sound within the frames stepped here.
    SoundUtility::Play(SoundEffectId::SE_Walk, true);
    SoundPlayer& player = *manager.Players()[0];
    SoundUtility::Stop(SoundEffectId::SE_Walk);
    // 15 frames of 1/64 s are about 0.234 s, just short of the quarter second: the sound is
    // quieter but still playing.
    Steps(15, kFrame64);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_LT(player.AudioSource()->Volume(), SoundPlayer::StartVolume);
    Step(kFrame64); // 16 frames of 1/64 s
    EXPECT_FALSE(player.IsPlaying());

    // The player freed by the first stop takes this sound, which is why the same reference is
    // checked again for StopAll.
    SoundUtility::Play(SoundEffectId::SE_Coin, true);
    SoundUtility::StopAll();
    Steps(15, kFrame64);
    EXPECT_TRUE(player.IsPlaying());
    Step(kFrame64);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SoundUtilityTest, PauseAndResumeReachExactlyThePlayingSounds) {
    SoundManager& manager = InstallManager();
    Preload();
    SoundUtility::Play(SoundEffectId::SE_MergeCard, true);
    SoundUtility::Play(SoundEffectId::SE_WeaponThunder_4, true);
    SoundUtility::Play(SoundEffectId::SE_ButtonPush, true);
    // A fade time of zero stops the sound at once, without a frame step. That leaves a third
    // player which pausing must not mark and resuming must not restart.
    SoundUtility::Stop(SoundEffectId::SE_ButtonPush, 0.0f);
    SoundUtility::PauseAll(true);
    EXPECT_TRUE(manager.Players()[0]->IsPaused());
    EXPECT_TRUE(manager.Players()[1]->IsPaused());
    EXPECT_FALSE(manager.Players()[2]->IsPlaying());
    EXPECT_FALSE(manager.Players()[2]->IsPaused());

    SoundUtility::PauseAll(false);
    for (std::size_t i : {0u, 1u}) {
        EXPECT_FALSE(manager.Players()[i]->IsPaused());
        EXPECT_TRUE(manager.Players()[i]->AudioSource()->IsPlaying());
    }
    EXPECT_FALSE(manager.Players()[2]->IsPlaying());
}

TEST_F(SoundUtilityTest, ReapplyVolumesWritesTheManagersVolumesAgain) {
    SoundManager& manager = InstallManager();
    manager.SetMasterVolume(SoundChannel::SE, 1.0f);
    // Writes to the mixer behind the manager's back, so the values read later can only be right if
    // ReapplyVolumes has written over them.
    manager.AudioMixer()->SetFloat("SEVolume", -30.0f);
    manager.AudioMixer()->SetFloat("BGMVolume", -30.0f);
    SoundUtility::ReapplyVolumes();
    // Starts at a value that neither check expects, so a read that wrote nothing could not pass.
    float se = 1.0f;
    float bgm = 1.0f;
    ASSERT_TRUE(manager.AudioMixer()->GetFloat("SEVolume", se));
    ASSERT_TRUE(manager.AudioMixer()->GetFloat("BGMVolume", bgm));
    // Full volume, 1.0, is 0 dB on the mixer. BGM is never set in this test, so its -80 dB comes
    // from the volume the manager already held.
    EXPECT_FLOAT_EQ(se, 0.0f);
    EXPECT_FLOAT_EQ(bgm, -80.0f);
}

} // namespace

/*
 * Drives a SoundManager, built from its registered template, on a null audio device, so that sound
 * time moves only as the tests step frames of 1/64 s. A name is first loaded, which gives it an
 * entry with a clip. Play then takes an idle player from the pool, lists it in that entry and
 * returns a handle, by which later calls find the player. When a player ends, it leaves the list
 * and can be taken again. The tests check this cycle at its limits, and then how stored volumes
 * reach the mixer's decibel parameters.
 */
#include "game/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "game/sound/SoundAssets.h"
#include "support/EngineFixture.h"

namespace {

using Orrin::Game::SoundChannel;
using Orrin::Game::SoundManager;
using Orrin::Game::SoundPlayer;

constexpr std::uint32_t Failed = SoundManager::FailedHandle;

// A clip of `seconds` named `clipName`, as a catalogue entry at `address`. At 1/64 s frames a
// quarter-second clip ends on the null device in frame 16 and its player finishes in frame 17.
void RegisterTone(const std::string& address, float seconds = 0.25f, std::string clipName = {}) {
    // By default the clip carries its address as its name, so a lookup by clip name and a lookup
    // by address give the same sound. Passing a name sets the two apart.
    if (clipName.empty()) {
        clipName = address;
    }
    // The length and name are captured by value because the loader runs on a later load, when this
    // function's parameters are gone.
    engine::Assets::RegisterCode(address, "audio-clip", [seconds, clipName] {
        return engine::ClipSynth::FromJson(
            {{"layers", {{{"waveform", "sine"}, {"frequency", 440}, {"duration", seconds}}}}}, clipName);
    });
}

class SoundManagerTest : public enginetest::EngineFixture {
protected:
    // The loaders and the catalogue have to be in place before the manager's template can be
    // fetched by its GUID. Initialize comes before the mixer is taken from the manager. No frame
    // is stepped here, so a test begins with players that have not yet had their first update.
    SoundManagerTest() {
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        Orrin::Game::RegisterSoundAssets();
        engine::Assets::LoadCatalog();
        RegisterTone("test/a");
        RegisterTone("test/b");
        RegisterTone("test/long", 2.0f);
        context = &engine::SceneObject::Create("Context", nullptr, false)
                       .AddComponent<KestrelFramework::Fw::Context>();
        auto managerTemplate = engine::Assets::WaitForCompletionByGuid<engine::ObjectTemplate>(
                                   std::string(Orrin::Game::SoundManagerTemplateGuid))
                                   .Value();
        engine::SceneObject* object = managerTemplate->Instantiate();
        manager = object->GetComponent<SoundManager>();
        manager->Initialize(*context);
        mixer = manager->AudioMixer();
    }

    // Requests a clip and steps the one frame in which the load completes, so sounds started
    // earlier also move on by a frame. Tests therefore load first and play afterwards. A failed
    // assertion returns only from this helper, and the test body goes on.
    void Load(const std::string& name) {
        auto load = manager->LoadAsync(name);
        Step(kFrame64);
        ASSERT_TRUE(load.IsDone() && !load.IsFaulted()) << name;
    }

    SoundPlayer& PlayerAt(std::size_t index) { return *manager->Players().at(index).Get(); }
    // Lists the players an entry holds, in order of their starts, the oldest first. The name must
    // have finished loading: FindEntry gives null for a name that is unknown or still loading, and
    // the result is used here unchecked.
    std::vector<std::uint32_t> ListedUIds(const std::string& name) {
        std::vector<std::uint32_t> uids;
        for (const auto& player : manager->FindEntry(name)->Players()) {
            uids.push_back(player->UId());
        }
        return uids;
    }
    float Parameter(std::string_view name) {
        // No test expects 999, so a parameter the mixer does not know also fails the caller's
        // comparison instead of passing as 0 dB.
        float decibels = 999.0f;
        EXPECT_TRUE(mixer->GetFloat(name, decibels)) << name;
        return decibels;
    }

    KestrelFramework::Fw::Context* context = nullptr;
    SoundManager* manager = nullptr;
    std::shared_ptr<engine::AudioMixer> mixer;
};

TEST_F(SoundManagerTest, TemplateBuildsFortyIdlePlayersUnderTheManagerOnTheGameMixer) {
    EXPECT_EQ(manager->GetInstanceTypes(), (std::vector<std::type_index>{typeid(SoundManager)}));
    ASSERT_NE(mixer, nullptr);
    EXPECT_NE(mixer->FindGroup("Master/Game/Voice"), nullptr);
    ASSERT_EQ(manager->Players().size(), SoundManager::PoolSize);
    // Idle players switch their objects off in their first frame, so the inactive check below
    // needs this step.
    Step(kFrame64);
    for (std::size_t i = 0; i < SoundManager::PoolSize; ++i) {
        SoundPlayer& player = PlayerAt(i);
        EXPECT_EQ(player.UId(), i);
        EXPECT_EQ(player.HandleId(), Failed);
        EXPECT_EQ(player.GetSceneObject().Parent(), &manager->GetSceneObject());
        EXPECT_FALSE(player.GetSceneObject().ActiveSelf());
    }
    EXPECT_FLOAT_EQ(manager->MasterVolume(), 1.0f);
    for (SoundChannel channel :
         {SoundChannel::BGM, SoundChannel::SE, SoundChannel::Env, SoundChannel::Voice}) {
        // The stored channel volumes begin at 0 while the mixer's channel parameters still stand
        // at 0 dB. The two agree only once a volume is written, which is why SetMasterVolumeAgain
        // on a new manager silences the channels.
        EXPECT_FLOAT_EQ(manager->ChannelVolume(channel), 0.0f);
    }
}

TEST_F(SoundManagerTest, PlayTakesTheFirstIdlePlayerOnTheChannelGroupWithHandlesFromOne) {
    Load("test/a");
    // The literal handles rely on the count standing at zero when the test begins. Handles count
    // starts and not players: player 0 gets handle 1 here and handle 4 on its second use.
    EXPECT_EQ(manager->Play("test/a"), 1u);
    EXPECT_EQ(manager->Play("test/a", true, SoundChannel::BGM), 2u);
    EXPECT_EQ(manager->Play("test/a", false, SoundChannel::Voice), 3u);
    EXPECT_EQ(PlayerAt(0).AudioSource()->OutputAudioMixerGroup()->Path(), "Master/Game/SE");
    EXPECT_EQ(PlayerAt(1).AudioSource()->OutputAudioMixerGroup()->Path(), "Master/Game/BGM");
    EXPECT_TRUE(PlayerAt(1).AudioSource()->Loop());
    EXPECT_EQ(PlayerAt(2).AudioSource()->OutputAudioMixerGroup()->Path(), "Master/Game/Voice");
    EXPECT_EQ(ListedUIds("test/a"), (std::vector<std::uint32_t>{0, 1, 2}));

    // Players free up when their sound ends, and the lowest idle one is taken next.
    Steps(17, kFrame64);
    // The one-shots lasted 0.25 s, which is 16 frames, and were released in frame 17. Players 0
    // and 2 are idle now, and the next start has to pick 0.
    EXPECT_EQ(ListedUIds("test/a"), (std::vector<std::uint32_t>{1})); // the looping one
    EXPECT_EQ(manager->Play("test/a"), 4u);
    EXPECT_EQ(PlayerAt(0).HandleId(), 4u);
}

TEST_F(SoundManagerTest, PlayFailuresGiveTheFailedHandle) {
    // No frame is stepped after this call, so the name is registered but has no clip yet when Play
    // is tried below.
    auto pending = manager->LoadAsync("test/b"); // still loading
    engine::LogCapture capture;
    EXPECT_EQ(manager->Play(""), Failed);
    EXPECT_EQ(manager->Play("test/a"), Failed); // never loaded
    EXPECT_EQ(manager->Play("test/b"), Failed);
    // An empty, unloaded or still loading name is refused without a log line. Only a bad channel,
    // tried below, counts as an error worth logging.
    EXPECT_TRUE(capture.Entries().empty());

    // The clip is made ready first, so that the channel is the only reason left for Play to fail.
    // The four channels are 0 to 3, which makes 4 the first value past the end.
    Step(kFrame64);
    ASSERT_TRUE(pending.IsDone());
    for (int bad : {-1, 4, 99}) {
        capture.Clear();
        EXPECT_EQ(manager->Play("test/b", false, static_cast<SoundChannel>(bad)), Failed);
        EXPECT_EQ(capture.Count(engine::LogLevel::Error, "out of range"), 1u) << bad;
        EXPECT_EQ(capture.Entries().size(), 1u);
    }
    EXPECT_FALSE(PlayerAt(0).IsPlaying());
    // Refused starts use up no handle, so the next sound that does start still gets 1.
    EXPECT_EQ(SoundPlayer::LastHandle(), 0u);
}

TEST_F(SoundManagerTest, SeventhStartCutsTheOldestPlayerAtOnceAndKeepsSix) {
    Load("test/long");
    Load("test/b");
    // With another sound on player 0, the oldest player of test/long is player 1. A manager that
    // cut the oldest player of the whole pool, or simply the first one, would stop the wrong sound
    // and fail below.
    const std::uint32_t other = manager->Play("test/b"); // on player 0, handle 1
    std::vector<std::uint32_t> handles;
    for (int i = 0; i < 6; ++i) {
        handles.push_back(manager->Play("test/long"));
    }
    EXPECT_EQ(handles, (std::vector<std::uint32_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ListedUIds("test/long"), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));

    const std::uint32_t seventh = manager->Play("test/long");
    EXPECT_EQ(seventh, 8u);
    // The oldest (player 1, handle 2) was stopped inside the call and took the new start.
    EXPECT_EQ(PlayerAt(1).HandleId(), seventh);
    EXPECT_FLOAT_EQ(manager->GetSoundTime(handles[0]), 0.0f);
    // Player 1 was taken off the front of the list and added again at its end, so an eighth start
    // of this sound would cut player 2.
    EXPECT_EQ(ListedUIds("test/long"), (std::vector<std::uint32_t>{2, 3, 4, 5, 6, 1}));
    // The other sound is untouched.
    EXPECT_EQ(PlayerAt(0).HandleId(), other);
    EXPECT_TRUE(PlayerAt(0).IsPlaying());
}

TEST_F(SoundManagerTest, FinishedPlayerLeavesItsSoundEvenWhenTheClipIsNamedOtherwise) {
    // Clip named differently from its address: the finish must still be matched to the address.
    RegisterTone("test/alias", 0.25f, "short blip");
    Load("test/alias");
    Load("test/long");
    // Six starts fill the limit for one sound. If the finishes were looked up by the clip's name,
    // "short blip", no entry would match, the list would stay full, and the next start would cut
    // its stale front, player 0.
    for (int i = 0; i < 6; ++i) {
        manager->Play("test/alias");
    }
    Steps(17, kFrame64);
    EXPECT_TRUE(ListedUIds("test/alias").empty());

    // Player 0 now plays another sound; a start of the alias must not take it for its own oldest.
    const std::uint32_t other = manager->Play("test/long");
    ASSERT_EQ(PlayerAt(0).HandleId(), other);
    const std::uint32_t alias = manager->Play("test/alias");
    EXPECT_NE(alias, Failed);
    EXPECT_TRUE(PlayerAt(0).IsPlaying());
    EXPECT_EQ(PlayerAt(0).HandleId(), other);
    EXPECT_EQ(ListedUIds("test/long"), (std::vector<std::uint32_t>{0}));
}

// Forty-one different names are needed because one sound holds at most six players: repeated
// starts of a single name would reuse its own players and never fill the pool of forty.
TEST_F(SoundManagerTest, FortyFirstStartFailsWithOneErrorLine) {
    std::vector<std::string> names;
    for (int i = 0; i < 41; ++i) {
        names.push_back("test/tone" + std::to_string(i));
        RegisterTone(names.back());
    }
    std::vector<engine::Task<void>> loads;
    for (const auto& name : names) {
        loads.push_back(manager->LoadAsync(name));
    }
    Step(kFrame64);
    for (std::size_t i = 0; i < 40; ++i) {
        ASSERT_EQ(manager->Play(names[i]), i + 1);
    }
    engine::LogCapture capture;
    EXPECT_EQ(manager->Play(names[40]), Failed);
    EXPECT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "busy"), 1u);
    // The failed start must leave no trace in the entry, or the list would name a player that
    // never took the sound.
    EXPECT_TRUE(manager->FindEntry(names[40])->Players().empty());

    // Once a sound ends the pool has room again.
    Steps(17, kFrame64);
    // The forty starts used handles 1 to 40. Getting 41 here shows that the refused start did not
    // take a number.
    EXPECT_EQ(manager->Play(names[40]), 41u);
}

TEST_F(SoundManagerTest, StopsReachEveryPlayerOfTheSoundAndNoOther) {
    Load("test/long");
    Load("test/b");
    manager->Play("test/long");
    manager->Play("test/long");
    const std::uint32_t b = manager->Play("test/b");

    manager->Stop("test/long", 0.0f);
    EXPECT_FALSE(PlayerAt(0).IsPlaying());
    EXPECT_FALSE(PlayerAt(1).IsPlaying());
    EXPECT_TRUE(ListedUIds("test/long").empty());
    EXPECT_TRUE(PlayerAt(2).IsPlaying());

    // By handle, with a fade: the player goes on until the fade ends, then leaves its sound's list.
    manager->Stop(b, 0.25f);
    Steps(15, kFrame64);
    EXPECT_TRUE(PlayerAt(2).IsPlaying());
    EXPECT_EQ(ListedUIds("test/b"), (std::vector<std::uint32_t>{2}));
    Step(kFrame64);
    EXPECT_FALSE(PlayerAt(2).IsPlaying());
    EXPECT_TRUE(ListedUIds("test/b").empty());

    // StopAll reaches every loaded sound; a name without a sound stops nothing.
    manager->Play("test/long");
    manager->Play("test/b");
    manager->Stop("test/unknown", 0.0f);
    EXPECT_TRUE(PlayerAt(0).IsPlaying());
    manager->StopAll(0.0f);
    EXPECT_FALSE(PlayerAt(0).IsPlaying());
    EXPECT_FALSE(PlayerAt(1).IsPlaying());
}

TEST_F(SoundManagerTest, PausedPlayersAreKeptAndResumeWhereTheyWere) {
    Load("test/a");
    Load("test/b");
    const std::uint32_t a = manager->Play("test/a");
    const std::uint32_t b = manager->Play("test/b");
    // Four frames of 1/64 s put both sounds at 0.0625 s, the position they must still report after
    // the pause.
    Steps(4, kFrame64);
    manager->PauseAll();
    // Forty frames are far more than the 17 a running clip needs, so a player that took its silent
    // source for an ended one would have been released by now.
    Steps(40, kFrame64);
    EXPECT_TRUE(PlayerAt(0).IsPlaying());
    EXPECT_TRUE(PlayerAt(1).IsPlaying());
    EXPECT_EQ(ListedUIds("test/a"), (std::vector<std::uint32_t>{0}));
    EXPECT_FLOAT_EQ(manager->GetSoundTime(a), 0.0625f);
    EXPECT_FLOAT_EQ(manager->GetSoundTime(b), 0.0625f);

    manager->UnPauseAll();
    // Of the 0.25 s, 0.1875 s are left, which is 12 frames. The players are released in the one
    // after.
    Steps(12, kFrame64);
    EXPECT_TRUE(PlayerAt(0).IsPlaying());
    Step(kFrame64);
    EXPECT_FALSE(PlayerAt(0).IsPlaying());
    EXPECT_FALSE(PlayerAt(1).IsPlaying());
}

TEST_F(SoundManagerTest, TheFailedHandleNeverNamesAPlayer) {
    Load("test/long");
    // Every idle player holds the failed handle. Give the first one's source a clip, as a template
    // with a preset clip would, so that reaching it would show.
    auto preset = engine::Assets::WaitForCompletion<engine::AudioClip>("test/long").Value();
    PlayerAt(0).AudioSource()->SetClip(preset);
    manager->SetSoundTime(Failed, 1.5f);
    EXPECT_FLOAT_EQ(PlayerAt(0).AudioSource()->Time(), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetSoundTime(Failed), 0.0f);
    manager->Stop(Failed, 0.0f);
    // The preset clip is taken away again, so the start below finds player 0 as an ordinary idle
    // player.
    PlayerAt(0).AudioSource()->SetClip(nullptr);

    const std::uint32_t handle = manager->Play("test/long");
    EXPECT_FLOAT_EQ(manager->GetSoundTime(handle), 0.0f); // not started at 1.5 s
    manager->SetSoundTime(handle, 0.5f);
    EXPECT_FLOAT_EQ(manager->GetSoundTime(handle), 0.5f);
    // A number not handed out yet behaves like the failed handle: its time reads 0, and stopping
    // it leaves the playing sound alone.
    EXPECT_FLOAT_EQ(manager->GetSoundTime(handle + 1), 0.0f);
    manager->Stop(handle + 1, 0.0f);
    EXPECT_TRUE(PlayerAt(0).IsPlaying());
}

TEST_F(SoundManagerTest, SecondLoadOfANameCompletesAtOnceAndLoadsNothing) {
    auto first = manager->LoadAsync("test/a");
    auto second = manager->LoadAsync("test/a");
    EXPECT_FALSE(first.IsDone());
    // The name is registered inside the first call, before its clip arrives, so a repeated call
    // has nothing to wait for. A finished task from LoadAsync therefore does not mean that the
    // sound can be played: FindEntry stays null until the first load completes.
    EXPECT_TRUE(second.IsDone());
    EXPECT_TRUE(manager->IsRegistered("test/a"));
    EXPECT_EQ(manager->FindEntry("test/a"), nullptr);
    Step(kFrame64);
    ASSERT_TRUE(first.IsDone());
    EXPECT_EQ(engine::Assets::HandleCount("test/a"), 1);
    ASSERT_NE(manager->FindEntry("test/a"), nullptr);
    EXPECT_EQ(manager->FindEntry("test/a")->Clip()->Name(), "test/a");
    auto third = manager->LoadAsync("test/a");
    EXPECT_TRUE(third.IsDone());
    Step(kFrame64);
    EXPECT_EQ(engine::Assets::HandleCount("test/a"), 1);
}

TEST_F(SoundManagerTest, FailedOrCancelledLoadKeepsTheNameWithoutAClipUntilUnload) {
    engine::CancellationTokenSource cancel;
    auto missing = manager->LoadAsync("test/missing");
    auto cancelled = manager->LoadAsync("test/a", cancel.Token());
    cancel.Cancel();
    engine::LogCapture capture;
    Step(kFrame64);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), engine::AssetLoadError);
    ASSERT_TRUE(cancelled.IsFaulted());
    EXPECT_THROW(cancelled.Result(), engine::OperationCanceled);
    // A name whose load failed stays registered, so loading it again returns a finished task and
    // tries nothing. Callers that want another attempt have to call Unload first, which forgets
    // the other sounds too.
    for (const std::string name : {"test/missing", "test/a"}) {
        EXPECT_TRUE(manager->IsRegistered(name));
        EXPECT_EQ(manager->FindEntry(name), nullptr);
        EXPECT_EQ(manager->Play(name), Failed);
        EXPECT_TRUE(manager->LoadAsync(name).IsDone());
    }

    manager->Unload();
    EXPECT_FALSE(manager->IsRegistered("test/a"));
    Load("test/a");
    EXPECT_NE(manager->Play("test/a"), Failed);
}

TEST_F(SoundManagerTest, UnloadForgetsSoundsButLetsPlayingOnesFinish) {
    Load("test/a");
    // This load is still running when Unload is called, and completes only in the step further
    // down. By then its name is forgotten, so it must neither bring the entry back nor keep an
    // asset handle.
    auto inFlight = manager->LoadAsync("test/b");
    const std::uint32_t handle = manager->Play("test/a");
    manager->Unload();
    EXPECT_FALSE(manager->IsRegistered("test/a"));
    EXPECT_EQ(engine::Assets::HandleCount("test/a"), 0);
    EXPECT_EQ(manager->Play("test/a"), Failed);
    EXPECT_TRUE(PlayerAt(0).IsPlaying());
    EXPECT_EQ(PlayerAt(0).HandleId(), handle);

    Step(kFrame64); // the load that was running registers nothing
    ASSERT_TRUE(inFlight.IsDone());
    EXPECT_FALSE(manager->IsRegistered("test/b"));
    EXPECT_EQ(engine::Assets::HandleCount("test/b"), 0);
    // With the frame stepped above this makes 17, the usual end of the clip. The player has to
    // finish normally although its sound's entry no longer exists.
    Steps(16, kFrame64);
    EXPECT_FALSE(PlayerAt(0).IsPlaying());
}

// One volume as passed in, the value the getter must return afterwards, and the decibels the mixer
// parameter must then hold.
struct VolumeCase {
    float volume;
    float stored;
    float decibels;
};

TEST_F(SoundManagerTest, VolumesAreClampedAndWrittenInDecibels) {
    // Decibels are 20 times the base-10 logarithm of the stored volume: 0.5 gives -6.0206 and 0.1
    // gives -20. Zero has no logarithm and is written as -80. Values outside 0 to 1 are clamped
    // first, and NaN is stored as 0 so that it never reaches the mixer.
    const VolumeCase cases[] = {
        {0.0f, 0.0f, -80.0f},  {1.5f, 1.0f, 0.0f},   {0.5f, 0.5f, -6.0206f},
        {-0.2f, 0.0f, -80.0f}, {0.1f, 0.1f, -20.0f}, {std::nanf(""), 0.0f, -80.0f},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.volume);
        manager->SetMasterVolume(c.volume);
        EXPECT_FLOAT_EQ(manager->MasterVolume(), c.stored);
        EXPECT_NEAR(Parameter("GameVolume"), c.decibels, 1e-3f);
        manager->SetMasterVolume(SoundChannel::Env, c.volume);
        EXPECT_FLOAT_EQ(manager->ChannelVolume(SoundChannel::Env), c.stored);
        EXPECT_NEAR(Parameter("EnvVolume"), c.decibels, 1e-3f);
    }
    EXPECT_FLOAT_EQ(Parameter("MasterVolume"), 0.0f); // the framework's parameter is not ours
}

TEST_F(SoundManagerTest, VolumesWrittenAgainStartFromSilentChannels) {
    manager->SetMasterVolume(0.5f);
    // Changes the parameter behind the manager's back. The second write must restore it from the
    // stored 0.5, not from what the mixer holds.
    mixer->SetFloat("GameVolume", 0.0f);
    manager->SetMasterVolumeAgain();
    EXPECT_NEAR(Parameter("GameVolume"), -6.0206f, 1e-3f);
    // No channel volume was set, so the stored zeros are written out as -80 dB. A caller has to
    // set the channels it wants heard before or after this call.
    for (const char* parameter : {"BGMVolume", "SEVolume", "EnvVolume", "VoiceVolume"}) {
        EXPECT_FLOAT_EQ(Parameter(parameter), -80.0f) << parameter;
    }
    manager->SetMasterVolume(SoundChannel::SE, 1.0f);
    manager->SetMasterVolumeAgain();
    EXPECT_FLOAT_EQ(Parameter("SEVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Parameter("BGMVolume"), -80.0f);
}

TEST_F(SoundManagerTest, ChannelVolumeOutOfRangeLogsOnceAndWritesNothing) {
    engine::LogCapture capture;
    manager->SetMasterVolume(static_cast<SoundChannel>(4), 1.0f);
    manager->SetMasterVolume(static_cast<SoundChannel>(-1), 1.0f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "out of range"), 2u);
    EXPECT_EQ(capture.Entries().size(), 2u);
    // 0 dB is the value the parameters start with. Had a rejected call written the stored volumes,
    // they would read -80 here.
    for (const char* parameter : {"BGMVolume", "SEVolume", "EnvVolume", "VoiceVolume"}) {
        EXPECT_FLOAT_EQ(Parameter(parameter), 0.0f) << parameter;
    }
    EXPECT_FLOAT_EQ(manager->ChannelVolume(static_cast<SoundChannel>(4)), 0.0f);
}

TEST_F(SoundManagerTest, PlayersOfASoundAreFoundByTheirClipName) {
    Load("test/a");
    Load("test/b");
    // The three starts take players 0, 1 and 2 with handles 1, 2 and 3, so test/b sits on both
    // sides of another sound.
    manager->Play("test/b");
    manager->Play("test/a");
    manager->Play("test/b");
    const auto found = manager->FindPlayersBySoundName("test/b");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->UId(), 0u);
    EXPECT_EQ(found[1]->UId(), 2u);
    // Idle players have no clip and report an empty sound name. An empty query must still find
    // nothing, or it would return the whole idle part of the pool.
    EXPECT_TRUE(manager->FindPlayersBySoundName("").empty());
    EXPECT_EQ(manager->FindEntry("test/b")->FindPlayer(3)->UId(), 2u);
    EXPECT_EQ(manager->FindEntry("test/b")->FindPlayer(Failed), nullptr);
}

} // namespace

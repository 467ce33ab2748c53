/*
 * Checks how the audio manager base finds its mixer groups, converts the master volume to decibels
 * and back, and restores a stored volume. The fixture opens the audio system and loads the asset
 * catalogue so that the real game mixer can be used; other tests build small mixers from JSON to
 * leave something out. A mixer has to be set before Initialize, which looks up the groups and
 * reads the current level. The restore tests add a preferences store in a temporary folder and
 * pass the manager and context in directly.
 */
#include "framework/audio/AudioManagerBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assert.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "framework/storage/LocalPrefs.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::AudioMixer;
using engine::LogLevel;
using KestrelFramework::Fw::AudioManagerBase;
using KestrelFramework::Fw::Context;
using KestrelFramework::Fw::LocalPrefs;
using KestrelFramework::Fw::MixerGroupKind;

class AudioManagerBaseTest : public enginetest::EngineFixture {
protected:
    AudioManagerBaseTest() {
        // The loaders and the catalogue have to be in place before GameMixer asks for the mixer
        // asset by its address.
        engine::AudioSystem::Open(true);
        engine::AudioSystem::RegisterAssetLoaders();
        engine::Assets::LoadCatalog();
        // Never activated, so its creation routine does not run: only a context to hand over.
        context = &engine::SceneObject::Create("Context", nullptr, false).AddComponent<Context>();
        manager = &engine::SceneObject::Create("Audio").AddComponent<AudioManagerBase>();
    }

    std::shared_ptr<AudioMixer> GameMixer() {
        return engine::Assets::WaitForCompletion<AudioMixer>(std::string(AudioManagerBase::GameMixerAddress))
            .Value();
    }
    float MixerMasterDecibels(const AudioMixer& mixer) {
        // Starts far outside the range of levels the tests expect, so a read that leaves the
        // output untouched cannot pass for a real level.
        float decibels = 1234.0f;
        EXPECT_TRUE(mixer.GetFloat(AudioManagerBase::MasterVolumeParameter, decibels));
        return decibels;
    }

    Context* context = nullptr;
    AudioManagerBase* manager = nullptr;
};

TEST_F(AudioManagerBaseTest, InitializeFindsTheGameMixersGroupsAndReadsItsLevel) {
    manager->SetMixer(GameMixer());
    manager->Initialize(*context);

    const auto& groups = manager->MixerGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups.at(MixerGroupKind::Master)->Path(), "Master");
    EXPECT_EQ(groups.at(MixerGroupKind::Bgm)->Path(), "Master/Game/BGM");
    EXPECT_EQ(groups.at(MixerGroupKind::Se)->Path(), "Master/Game/SE");
    EXPECT_EQ(groups.at(MixerGroupKind::Master)->VolumeParameter(), AudioManagerBase::MasterVolumeParameter);
    EXPECT_FLOAT_EQ(manager->MasterVolume(), 1.0f); // the asset sits at 0 dB
    EXPECT_EQ(manager->GetInstanceTypes(), std::vector<std::type_index>{typeid(AudioManagerBase)});
}

TEST_F(AudioManagerBaseTest, MasterVolumeWritesDecibelsAndReadsBack) {
    // The test keeps the same mixer object it gives to the manager, so it can read the level the
    // manager wrote without going through the manager.
    auto mixer = GameMixer();
    manager->SetMixer(mixer);
    manager->Initialize(*context);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float written;
        float stored;
        float decibels;
    };
    // The level is 20 * log10(volume), so 0.5 gives about -6.02 dB. Volumes are clamped to 0..1
    // first, with NaN counted as 0, and the level never goes below -80 dB. For 1e-5 only the level
    // is floored: the stored volume stays 1e-5.
    const Case cases[] = {
        {0.0f, 0.0f, -80.0f},  {0.5f, 0.5f, -6.0206f}, {1.0f, 1.0f, 0.0f},     {2.0f, 1.0f, 0.0f},
        {-0.2f, 0.0f, -80.0f}, {nan, 0.0f, -80.0f},    {1e-5f, 1e-5f, -80.0f}, // -100 dB: the floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        manager->SetMasterVolume(c.written);
        EXPECT_FLOAT_EQ(manager->MasterVolume(), c.stored);
        EXPECT_NEAR(MixerMasterDecibels(*mixer), c.decibels, 1e-4f);
    }
}

TEST_F(AudioManagerBaseTest, HalfVolumeLevelOfTheMixerReadsAsHalf) {
    auto mixer = GameMixer();
    // Set before Initialize, because that is when the manager takes its volume from the mixer:
    // 10^(-6.0206 / 20) is about 0.5.
    ASSERT_TRUE(mixer->SetFloat(AudioManagerBase::MasterVolumeParameter, -6.0206f));
    manager->SetMixer(mixer);
    manager->Initialize(*context);
    EXPECT_NEAR(manager->MasterVolume(), 0.5f, 1e-6f);

    // And the way back: 0.5 lands on the same level.
    manager->SetMasterVolume(0.5f);
    EXPECT_NEAR(MixerMasterDecibels(*mixer), -6.0206f, 1e-4f);
    EXPECT_NEAR(AudioManagerBase::DecibelsToVolume(AudioManagerBase::VolumeToDecibels(0.5f)), 0.5f, 1e-6f);
}

TEST_F(AudioManagerBaseTest, MixerWithoutMasterParameterGivesFullVolume) {
    // Has the three groups Initialize requires but exposes no volume parameter, so the test
    // reaches the fallback level instead of the missing-group assertion.
    auto mixer = AudioMixer::FromJson(
        {{"master",
          {{"name", "Master"},
           {"children", {{{"name", "Game"}, {"children", {{{"name", "BGM"}}, {{"name", "SE"}}}}}}}}}},
        "plain");
    ASSERT_NE(mixer, nullptr);
    manager->SetMixer(mixer);
    manager->Initialize(*context);
    EXPECT_FLOAT_EQ(manager->MasterVolume(), 1.0f);
}

TEST_F(AudioManagerBaseTest, InitializeRefusesAMissingMixerOrGroup) {
    // No mixer has been set at this point, so the first call fails on the mixer itself and the
    // second, further down, on a group.
    EXPECT_THROW(manager->Initialize(*context), engine::AssertionFailure);

    auto noSe = AudioMixer::FromJson(
        {{"master",
          {{"name", "Master"}, {"children", {{{"name", "Game"}, {"children", {{{"name", "BGM"}}}}}}}}}},
        "no-se");
    manager->SetMixer(noSe);
    engine::LogCapture capture;
    EXPECT_THROW(manager->Initialize(*context), engine::AssertionFailure);
    // The log names the full path of the absent group, which tells a maintainer what to add to the
    // mixer.
    EXPECT_TRUE(capture.Contains("Master/Game/SE"));
}

class MasterVolumeRestoreTest : public AudioManagerBaseTest {
protected:
    MasterVolumeRestoreTest() {
        // The data path has to point at the temporary folder before the preferences are
        // initialised, so that they work on a folder of this test's own.
        engine::FileSystem::SetPersistentDataPath(folder.Path());
        LocalPrefs::Init();
        manager->SetMixer(GameMixer());
        manager->Initialize(*context);
    }
    enginetest::TempFolder folder;
};

TEST_F(MasterVolumeRestoreTest, StoredVolumeIsAppliedClamped) {
    const float cases[][2] = {{0.25f, 0.25f}, {1.7f, 1.0f}, {-0.2f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        // Preferences take the value as given; the clamping happens on the way to the manager, so
        // 1.7 is applied as 1.0 and -0.2 as 0.0.
        LocalPrefs::SetFloat(Context::kMasterVolumeKey, c[0]);
        EXPECT_TRUE(AudioManagerBase::RestoreMasterVolume(manager, context));
        EXPECT_FLOAT_EQ(manager->MasterVolume(), c[1]);
    }
}

TEST_F(MasterVolumeRestoreTest, NothingStoredKeepsTheMixerLevel) {
    // Moves the volume off its initial 1.0, so that a restore which wrongly applied a default
    // would show.
    manager->SetMasterVolume(0.5f);
    engine::LogCapture capture;
    EXPECT_FALSE(AudioManagerBase::RestoreMasterVolume(manager, context));
    // The stored value is looked up before the manager is needed, so a null manager matters only
    // when there is something to apply.
    EXPECT_FALSE(AudioManagerBase::RestoreMasterVolume(nullptr, context)); // no value, no manager: fine
    EXPECT_FLOAT_EQ(manager->MasterVolume(), 0.5f);
    EXPECT_TRUE(capture.Entries().empty());
}

// The creation routine's step: a stored volume with no manager ends it with an error naming the
// missing type; the routine's guard writes the one line.
TEST_F(MasterVolumeRestoreTest, StoredVolumeWithoutAManagerFailsTheStepNamingTheMissingType) {
    LocalPrefs::SetFloat(Context::kMasterVolumeKey, 0.3f);
    engine::LogCapture capture;
    // Caught by hand rather than with EXPECT_THROW, because the message has to be inspected for
    // the type name.
    try {
        AudioManagerBase::RestoreMasterVolume(nullptr, context);
        ADD_FAILURE() << "the restore went on without a manager";
    } catch (const engine::Error& error) {
        EXPECT_NE(std::string(error.what()).find("AudioManagerBase"), std::string::npos) << error.what();
    }
    // The context's own entry point finds no manager in its (empty) registry the same way.
    EXPECT_THROW(AudioManagerBase::RestoreMasterVolume(*context), engine::Error);
    EXPECT_TRUE(capture.Entries().empty());
}

} // namespace

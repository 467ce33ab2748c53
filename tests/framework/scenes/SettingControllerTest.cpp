/*
 * Checks the controller on a bare screen built in code, with one slider, one text and no scene
 * assets. The tests start the framework through the fixture, wake the controller and call its
 * handlers directly. They then look at the label, the audio manager, the platform services and
 * LocalPrefs. State that the wake should pick up has to be in place before Wake runs. Tests about
 * persistence go through Restart and read the same values again.
 */
#include "framework/scenes/SettingController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/platform/IReviewManager.h"
#include "framework/platform/PlatformServices.h"
#include "support/FrameworkSceneFixture.h"
#include "support/RecordingUrlOpener.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using engine::LogLevel;
using engine::SceneObject;
using Fw::LocalPrefs;

// A review service that counts requests and reports that no review can be shown.
class CountingReviewManager final : public Fw::IReviewManager {
public:
    // The counter belongs to the test, because the service itself is handed over in a unique_ptr
    // and could not be asked afterwards.
    explicit CountingReviewManager(int& requests) : requests_(requests) {}
    engine::Task<Fw::ReviewFlowRequest> RequestReviewFlowAsync(engine::CancellationToken) override {
        ++requests_;
        co_return Fw::ReviewFlowRequest{"no review on this device", {}};
    }
    engine::Task<void> LaunchReviewFlowAsync(Fw::ReviewInfo, engine::CancellationToken) override {
        co_return;
    }

private:
    int& requests_;
};

// The controller with its three fields, woken on an object of its own after the context is up.
class SettingControllerTest : public scenetest::FrameworkSceneFixture {
protected:
    // The object starts inactive, so the slider, label and licence are all set before
    // SetActive(true) wakes the controller. Passing false leaves the licence source unset for the
    // error case.
    Fw::SettingController& Wake(bool withLicense = true) {
        SceneObject& object = SceneObject::CreateUI("Settings", nullptr, false);
        auto& controller = object.AddComponent<Fw::SettingController>();
        slider = &SceneObject::CreateUI("Slider", &object).AddComponent<engine::ui::Slider>();
        // Listening begins before the wake, so a notification raised by the wake itself would land
        // in `notified`.
        slider->OnValueChanged().AddListener([this](float value) { notified.push_back(value); });
        label = &SceneObject::CreateUI("Licence", &object).AddComponent<engine::ui::Text>();
        controller.SetSlider(slider);
        controller.SetLicenseText(label);
        if (withLicense) {
            controller.SetLicenseSourceText(std::make_shared<engine::TextAsset>("Our licence text"));
        }
        object.SetActive(true);
        return controller;
    }
    // Dereferences the manager directly, so it suits only tests that boot with an audio manager.
    Fw::AudioManagerBase& Audio() { return *GetContext().GetManager<Fw::AudioManagerBase>(); }

    // Set by Wake and not owned here; both pointers are null until the first Wake.
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* label = nullptr;
    std::vector<float> notified;
};

TEST_F(SettingControllerTest, WakeShowsTheLicenceAndTheMasterVolumeWithoutStoringAnything) {
    Boot();
    // Only the manager is changed, no preference is written, so the 0.4 on the slider has to come
    // from the manager.
    Audio().SetMasterVolume(0.4f);
    Fw::SettingController& controller = Wake();

    EXPECT_EQ(label->GetText(), "Our licence text");
    EXPECT_EQ(controller.GetContext(), &GetContext()); // taken inside the wake
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    // The slider was moved without notifying. A notification here would look like a change made by
    // the player.
    EXPECT_TRUE(notified.empty());
    EXPECT_FALSE(LocalPrefs::HasKey(Fw::Context::kMasterVolumeKey));
    EXPECT_FALSE(LocalPrefs::HasKey(Fw::Context::kVibrationKey));
}

TEST_F(SettingControllerTest, AMissingLicenceIsReportedAndTheSliderStillShowsTheVolume) {
    Boot();
    Audio().SetMasterVolume(0.7f);
    engine::LogCapture capture;
    Wake(false);
    EXPECT_EQ(capture.Count(LogLevel::Error, "licence"), 1u);
    // The error does not cut the wake short: the slider is still filled in.
    EXPECT_FLOAT_EQ(slider->Value(), 0.7f);
}

// Woken before the context is published and switched off and on while it waits: the wake still
// takes the context, and shows the restored volume, once the system scene has published it.
TEST_F(SettingControllerTest, AScreenSwitchedOffWhileWaitingForTheContextStillTakesIt) {
    // Register is used in place of Boot, so no context exists when the screen wakes.
    Register();
    LocalPrefs::Init();
    LocalPrefs::SetFloat(Fw::Context::kMasterVolumeKey, 0.4f);
    LocalPrefs::Save();
    // The value is saved and the store closed before any context exists, so the 0.4 expected at
    // the end comes from the store.
    LocalPrefs::Close();
    Fw::SettingController& controller = Wake();
    Step();
    EXPECT_EQ(controller.GetContext(), nullptr);
    controller.GetSceneObject().SetActive(false);
    Step();
    controller.GetSceneObject().SetActive(true);

    // The system scene is registered only now; its builder creates the context that the screen has
    // been waiting for.
    engine::SceneRegistry::Register(
        kSystemScene, [](engine::Scene&) { SceneObject::Create("System").AddComponent<Fw::Context>(); });
    Run(engine::SceneRegistry::LoadSceneAsync(kSystemScene, true)); // beside the screen
    ASSERT_NE(Fw::Context::Published(), nullptr);
    // Gives the waiting wake a frame in which to resume.
    Step();
    EXPECT_EQ(controller.GetContext(), &GetContext());
    EXPECT_FLOAT_EQ(slider->Value(), 0.4f);
    EXPECT_TRUE(notified.empty());
}

// The store keeps the value as given; the volume is clamped; a restart applies the stored value
// through the same clamp.
struct VolumeCase {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    float given;
    float volume;
};

class SettingControllerVolume : public SettingControllerTest,
                                public testing::WithParamInterface<VolumeCase> {};

TEST_P(SettingControllerVolume, StoresTheRawValueAndAppliesItClampedNowAndAfterARestart) {
    Boot();
    Wake().OnChangedVolume(GetParam().given);
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), GetParam().volume);
    // Exact equality, as the stored float must be the one given. For AboveOne the store holds 1.5
    // while the master volume is 1.0, before and after the restart.
    EXPECT_EQ(LocalPrefs::GetFloat(Fw::Context::kMasterVolumeKey), GetParam().given);

    Restart();
    EXPECT_EQ(LocalPrefs::GetFloat(Fw::Context::kMasterVolumeKey), GetParam().given);
    EXPECT_FLOAT_EQ(Audio().MasterVolume(), GetParam().volume);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingControllerVolume,
    testing::Values(VolumeCase{"Quarter", 0.25f, 0.25f}, VolumeCase{"AboveOne", 1.5f, 1.0f},
                    VolumeCase{"BelowZero", -0.2f, 0.0f}, VolumeCase{"Zero", 0.0f, 0.0f}),
    [](const testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.name); });

TEST_F(SettingControllerTest, WithoutAnAudioManagerTheVolumeIsNeitherAppliedNorStored) {
    // Boots with the scene manager alone, so the lookup of the audio manager fails.
    Boot({scenetest::SceneManagerGuid()});
    engine::LogCapture capture;
    Fw::SettingController& controller = Wake();
    EXPECT_EQ(capture.Count(LogLevel::Error, "AudioManagerBase"), 1u); // the wake could not show it

    controller.OnChangedVolume(0.5f);
    // The capture is cumulative: one error from the wake plus one from this call.
    EXPECT_EQ(capture.Count(LogLevel::Error, "AudioManagerBase"), 2u);
    EXPECT_FALSE(LocalPrefs::HasKey(Fw::Context::kMasterVolumeKey));
}

TEST_F(SettingControllerTest, VibrationSwitchesTheServiceAndIsRestoredAtTheNextStart) {
    Boot();
    Fw::SettingController& controller = Wake();
    controller.OnPressedVibration(false);
    EXPECT_FALSE(Fw::PlatformServices::Vibration().Enabled());
    // The key is checked as well as the value, so an absent key cannot pass for a stored false.
    EXPECT_TRUE(LocalPrefs::HasKey(Fw::Context::kVibrationKey));
    EXPECT_FALSE(LocalPrefs::GetBool(Fw::Context::kVibrationKey));

    Restart();
    // Read before the next Wake, which shows that the start restores the setting without the
    // screen.
    EXPECT_FALSE(Fw::PlatformServices::Vibration().Enabled());
    Wake().OnPressedVibration(true);
    EXPECT_TRUE(Fw::PlatformServices::Vibration().Enabled());
    EXPECT_TRUE(LocalPrefs::GetBool(Fw::Context::kVibrationKey));
}

// The support page carries the application name as one path segment the URL opener accepts.
TEST_F(SettingControllerTest, SupportOpensThePageOfTheApplicationThroughTheUrlOpener) {
    struct Case {
        std::string name;
        std::string url;
    };
    // In the second name the space becomes %20, the colon %3A and the slash %2F, so the slash
    // cannot begin another path segment. É is two bytes in UTF-8 and becomes %C3%89.
    const std::vector<Case> cases{
        {"Quillon", "https://support.orrin-games.example/apps/Quillon"},
        {"Card Clash: Tower/2", "https://support.orrin-games.example/apps/Card%20Clash%3A%20Tower%2F2"},
        {"Épée", "https://support.orrin-games.example/apps/%C3%89p%C3%A9e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Restart, so that the new start runs under this name.
        applicationName_ = c.name;
        Restart();
        // A fresh opener for each case keeps `opened` down to that case's single URL.
        auto opener = std::make_shared<enginetest::RecordingUrlOpener>();
        engine::UrlOpener::SetOpener(opener);
        Wake().OnPressedSupport();
        EXPECT_EQ(opener->opened, (std::vector<std::string>{c.url}));
    }
}

TEST_F(SettingControllerTest, RateStartsOneReviewFlowWithoutWaitingAndAFailedRequestStaysQuiet) {
    int requests = 0;
    Fw::PlatformServices::SetReviewManagerFactory(
        [&requests] { return std::make_unique<CountingReviewManager>(requests); });
    Boot();
    engine::LogCapture capture;
    Wake().OnPressedRate();
    // Nothing awaits the review flow, so the test steps the engine to let it run before counting.
    Steps(2);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

} // namespace

/*
 * Plays the real settings scene from the player's side, finding widgets by the names in
 * SettingsScreenAssets and working them with a simulated pointer. Results are read from the
 * widgets, the platform services and LocalPrefs, often again after Restart. Boot comes before
 * Open, and Open creates the pointer, so a test that restarts must open the screen again before it
 * taps anything. The picture tests add a renderer to the same fixture and compare pixels at the
 * widgets' positions.
 */
#include "framework/scenes/SettingsScreenAssets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/input/PointerSimulator.h"
#include "engine/math/Color.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/platform/IReviewManager.h"
#include "framework/platform/PlatformServices.h"
#include "framework/scenes/SettingController.h"
#include "support/FrameworkSceneFixture.h"
#include "support/RecordingUrlOpener.h"

namespace {

namespace Fw = KestrelFramework::Fw;
using Assets = Fw::SettingsScreenAssets;
using engine::SceneObject;
using engine::Vector2;
using Fw::LocalPrefs;

// The settings screen opened through the scene manager on a booted framework, played through the
// engine's pointer path.
class SettingsScreenTest : public scenetest::FrameworkSceneFixture {
protected:
    // ASSERT_TRUE returns only from this helper, which is why it is void; a failed open is
    // recorded, but the calling test runs on.
    void Open() {
        ASSERT_TRUE(Run(GetSceneManager().AddScene(std::string(Assets::kSceneName), true)));
        Step(); // one layout pass: the rects are where the pointer finds them
        // Made anew on each Open, so that after a Restart the pointer works on the engine of the
        // current run.
        pointer = std::make_unique<engine::input::PointerSimulator>(GetEngine());
    }
    // The result is a reference to a found object, so the name must exist in a scene that is open
    // at the time.
    SceneObject& Object(std::string_view name) {
        SceneObject* object = Find(std::string(name));
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    engine::ui::Slider& VolumeSlider() {
        return *Object(Assets::kVolumeSliderName).GetComponent<engine::ui::Slider>();
    }
    engine::ui::Toggle& VibrationToggle() {
        return *Object(Assets::kVibrationToggleName).GetComponent<engine::ui::Toggle>();
    }
    float MasterVolume() { return GetContext().GetManager<Fw::AudioManagerBase>()->MasterVolume(); }
    // A press at `share` (0..1) of the volume track, from its left end.
    void PressTrackAt(float share) {
        // The left end is the centre minus half the width. With a centre at 540 and a width of
        // 400, a share of 0.25 gives 540 - 200 + 100 = 440.
        Vector2 center;
        ASSERT_TRUE(engine::input::PointerSimulator::CenterOf(Object(Assets::kVolumeSliderName), center));
        const float width = Object(Assets::kVolumeSliderName).GetRectTransform()->Rect().width;
        pointer->Press({center.x - width * 0.5f + width * share, center.y});
        pointer->Release();
    }

    std::unique_ptr<engine::input::PointerSimulator> pointer;
};

TEST_F(SettingsScreenTest, OpeningShowsTheDeviceSettingsAndTheLicencesAndStoresNothing) {
    Boot();
    GetContext().GetManager<Fw::AudioManagerBase>()->SetMasterVolume(0.6f);
    // Starts before Open, so errors logged while the scene loads and wakes are counted too.
    engine::LogCapture capture;
    Open();

    EXPECT_FLOAT_EQ(VolumeSlider().Value(), 0.6f);
    EXPECT_TRUE(VibrationToggle().IsOn());
    EXPECT_FALSE(LocalPrefs::HasKey(Fw::Context::kMasterVolumeKey));
    EXPECT_FALSE(LocalPrefs::HasKey(Fw::Context::kVibrationKey));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);

    const std::string& shown = Object(Assets::kLicenseTextName).GetComponent<engine::ui::Text>()->GetText();
    // Loads the licence by its address, so the label is compared with the asset itself and not
    // with a copy kept in the test.
    auto license =
        engine::Assets::WaitForCompletion<engine::TextAsset>(std::string(Assets::kLicenseTextAddress));
    ASSERT_TRUE(license);
    EXPECT_EQ(shown, license.Value()->Text());
    // Ours first, then a notice for every library the game ships with.
    EXPECT_EQ(shown.rfind("Quillon", 0), 0u);
    for (const char* notice :
         {"SDL2: Copyright (C) 1997-2023 Sam Lantinga", "SDL2_ttf: Copyright", "SDL2_image: Copyright",
          "This notice may not be removed or altered", "Bitstream Vera Fonts Copyright",
          "DejaVu changes are in public domain", "Copyright (c) 2013-2022 Niels Lohmann",
          "Victor Zverovich and {fmt} contributors", "GNU Lesser General Public License",
          "The OpenSSL Project Authors", "Licensed under the Apache License, Version 2.0"}) {
        EXPECT_NE(shown.find(notice), std::string::npos) << notice;
    }
}

TEST_F(SettingsScreenTest, TheSliderAndTheToggleChangeTheStoredSettingsAcrossARestart) {
    Boot();
    Open();
    EXPECT_EQ(VolumeSlider().Value(), 1.0f); // nothing stored: the mixer's level, 0 dB
    PressTrackAt(0.25f);
    pointer->Tap(Object(Assets::kVibrationToggleName));

    // The value is derived from a pointer position, so it is compared with a tolerance. The store
    // and the slider must then agree exactly, as no further arithmetic lies between them.
    EXPECT_NEAR(VolumeSlider().Value(), 0.25f, 1e-3f);
    EXPECT_NEAR(MasterVolume(), 0.25f, 1e-3f);
    EXPECT_FALSE(VibrationToggle().IsOn());
    EXPECT_FALSE(Fw::PlatformServices::Vibration().Enabled());
    const float stored = LocalPrefs::GetFloat(Fw::Context::kMasterVolumeKey);
    EXPECT_EQ(stored, VolumeSlider().Value());

    Restart();
    EXPECT_FALSE(Fw::PlatformServices::Vibration().Enabled());
    // Exact again: the restored volume is the stored float, not a value near 0.25.
    EXPECT_EQ(MasterVolume(), stored);
    // The restart ended the earlier screen, so the widgets and the pointer are needed afresh.
    Open();
    EXPECT_EQ(VolumeSlider().Value(), stored);
    EXPECT_FALSE(VibrationToggle().IsOn());

    // Dragging the handle past the far end and switching vibration back on is kept as well.
    Vector2 handle;
    ASSERT_TRUE(engine::input::PointerSimulator::CenterOf(Object("Handle"), handle));
    // 2000 units reach beyond the 1080 wide canvas from any starting point on it, so the slider
    // has to stop at its upper limit, 1.0.
    pointer->Drag(handle, {handle.x + 2000.0f, handle.y}, 4);
    pointer->Tap(Object(Assets::kVibrationToggleName));
    EXPECT_EQ(MasterVolume(), 1.0f);

    Restart();
    EXPECT_TRUE(Fw::PlatformServices::Vibration().Enabled());
    EXPECT_EQ(MasterVolume(), 1.0f);
    EXPECT_EQ(LocalPrefs::GetFloat(Fw::Context::kMasterVolumeKey), 1.0f);
}

TEST_F(SettingsScreenTest, TheButtonsOpenTheSupportPageAskForAReviewAndCloseTheScreen) {
    int reviews = 0;
    // Returns a default request and only counts, so the test depends on the request being made and
    // not on its outcome.
    struct Review final : Fw::IReviewManager {
        explicit Review(int& count) : count(count) {}
        engine::Task<Fw::ReviewFlowRequest> RequestReviewFlowAsync(engine::CancellationToken) override {
            ++count;
            co_return Fw::ReviewFlowRequest{};
        }
        engine::Task<void> LaunchReviewFlowAsync(Fw::ReviewInfo, engine::CancellationToken) override {
            co_return;
        }
        int& count;
    };
    // The review factory and the opener are installed before Boot, so the whole run uses the
    // test's own.
    Fw::PlatformServices::SetReviewManagerFactory([&reviews] { return std::make_unique<Review>(reviews); });
    auto opener = std::make_shared<enginetest::RecordingUrlOpener>();
    engine::UrlOpener::SetOpener(opener);
    Boot();
    Open();

    EXPECT_TRUE(pointer->Tap(Object(Assets::kSupportButtonName)));
    EXPECT_EQ(opener->opened, (std::vector<std::string>{Fw::SettingController::SupportUrl("Quillon")}));
    EXPECT_TRUE(pointer->Tap(Object(Assets::kRateButtonName)));
    // Checked with no step in between: the request has already begun by the time the tap returns.
    EXPECT_EQ(reviews, 1);

    EXPECT_TRUE(pointer->Tap(Object(Assets::kCloseButtonName)));
    // Closing is not finished within the tap; the unload gets a few frames before it is checked.
    Steps(3);
    EXPECT_FALSE(engine::SceneRegistry::IsLoaded(Assets::kSceneName));
    // The scene has to be gone from both places, the registry that loaded it and the manager that
    // opened it.
    EXPECT_FALSE(GetSceneManager().Holds(std::string(Assets::kSceneName)));

    // Open and closed again: the screen holds no catalogue handle on its licence text.
    Open();
    // Checked while the screen is open. The text check that follows is needed too, since a count
    // of zero would also hold if the licence had never been loaded.
    EXPECT_EQ(engine::Assets::HandleCount(Assets::kLicenseTextAddress), 0);
    EXPECT_FALSE(Object(Assets::kLicenseTextName).GetComponent<engine::ui::Text>()->GetText().empty());
}

TEST_F(SettingsScreenTest, ALicenceLongerThanItsViewScrollsUnderTheMask) {
    Boot();
    Open();
    // The text's parent is the part that moves; the view is the fixed window it is seen through.
    engine::RectTransform& content = *Object(Assets::kLicenseTextName).Parent()->GetRectTransform();
    engine::RectTransform& view = *Object(Assets::kLicenseViewName).GetRectTransform();
    // Without this there would be nothing to scroll, and the drag below would prove nothing.
    ASSERT_GT(content.Rect().height, view.Rect().height);
    const float before = content.AnchoredPosition().y;

    Vector2 center;
    ASSERT_TRUE(engine::input::PointerSimulator::CenterOf(Object(Assets::kLicenseViewName), center));
    // Runs 400 units upwards through the middle of the view, y growing towards the top. The check
    // asks for more than 100 of them, so the content need not follow the full distance.
    pointer->Drag({center.x, center.y - 200.0f}, {center.x, center.y + 200.0f}, 8);
    EXPECT_GT(content.AnchoredPosition().y, before + 100.0f); // the text moved up with the drag
}

// What the player sees, drawn by the headless software renderer (a 540 x 960 surface showing the
// 1080 x 1920 canvas) and by a real window on SDL's offscreen video driver, probed where the
// widgets are; the pointer goes through the window's pixels in the second case.
enum class Output { Surface, OffscreenWindow };

class SettingsScreenPicture : public SettingsScreenTest, public testing::WithParamInterface<Output> {
protected:
    // Both outputs are probed in canvas coordinates through ReadCanvasPixel, so the same test
    // serves either. The surface is half the canvas size, so the canvas centre (540, 960) is read
    // at its pixel (270, 480).
    std::unique_ptr<engine::Renderer> MakeRenderer() {
        if (GetParam() == Output::Surface) {
            engine::SoftwareRendererOptions options;
            options.width = 540;
            options.height = 960;
            options.canvasWidth = 1080;
            options.canvasHeight = 1920;
            return engine::SoftwareRenderer::Create(options);
        }
        engine::WindowRendererOptions options;
        options.videoDriver = "offscreen";
        auto window = engine::WindowRenderer::Create(options);
        // Create can yield null; the caller asserts on the result before using it.
        if (window) {
            // Keeps the last drawn frame readable, as the probes come after the step that drew it.
            window->SetRetainLastFrame(true);
        }
        return window;
    }
};

TEST_P(SettingsScreenPicture, ShowsTheVolumeFillTheToggleAndTheBackdrop) {
    auto renderer = MakeRenderer();
    ASSERT_NE(renderer, nullptr);
    // Holds a plain pointer to the renderer. Being declared after it, the render system is also
    // destroyed first if the test ends early.
    auto renderSystem = std::make_unique<engine::RenderSystem>(GetEngine(), renderer.get());
    Boot();
    GetContext().GetManager<Fw::AudioManagerBase>()->SetMasterVolume(0.5f);
    Open();
    Step();

    const engine::Rect track = Object(Assets::kVolumeSliderName).GetRectTransform()->Rect();
    Vector2 trackCenter;
    ASSERT_TRUE(engine::input::PointerSimulator::CenterOf(Object(Assets::kVolumeSliderName), trackCenter));
    Vector2 toggle;
    ASSERT_TRUE(engine::input::PointerSimulator::CenterOf(Object(Assets::kVibrationToggleName), toggle));
    // Allows a difference of 8 per channel and ignores alpha. For an expected 245, readings from
    // 237 to 253 pass. Taking the channels as int lets the differences go negative.
    auto near = [](engine::Rgba8 pixel, engine::Rgba8 expected) -> testing::AssertionResult {
        auto close = [](int a, int b) { return a - b <= 8 && b - a <= 8; };
        if (close(pixel.r, expected.r) && close(pixel.g, expected.g) && close(pixel.b, expected.b)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << "pixel (" << int(pixel.r) << ", " << int(pixel.g) << ", " << int(pixel.b) << "), expected ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    };
    // These three must match the colours the scene is built with; a restyled screen needs them
    // changed here as well.
    const engine::Rgba8 accent = engine::Color(0.96f, 0.70f, 0.20f).ToRgba8();
    const engine::Rgba8 trackColor = engine::Color(0.30f, 0.34f, 0.44f).ToRgba8();
    const engine::Rgba8 backdrop = engine::Color(0.09f, 0.11f, 0.17f).ToRgba8();

    // Half the track is filled: accent a quarter along, bare track three quarters along.
    EXPECT_TRUE(
        near(renderer->ReadCanvasPixel({trackCenter.x - track.width * 0.25f, trackCenter.y}), accent));
    // 0.35 of the width right of the centre is 85% along the track, well clear of the handle
    // standing at the half.
    EXPECT_TRUE(
        near(renderer->ReadCanvasPixel({trackCenter.x + track.width * 0.35f, trackCenter.y}), trackColor));
    EXPECT_TRUE(near(renderer->ReadCanvasPixel(toggle), accent)); // vibration on: the check shows
    // Close to the canvas's left edge, at the height of the track but outside it.
    EXPECT_TRUE(near(renderer->ReadCanvasPixel({30.0f, trackCenter.y}), backdrop));
    // A checkpoint for a person's look, in the build folder beside the test binary.
    const std::string kind = GetParam() == Output::Surface ? "surface" : "window";
    // On Linux this link names the running binary, so the folder does not depend on the working
    // directory.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The output kind is part of the file name, so the two runs do not overwrite each other's
    // picture.
    EXPECT_TRUE(renderer->SavePng((folder / "screenshots" / ("settings-screen-" + kind + ".png")).string()));

    // Switching vibration off hides the check in the next frame.
    pointer->Tap(Object(Assets::kVibrationToggleName));
    Step();
    EXPECT_TRUE(near(renderer->ReadCanvasPixel(toggle), trackColor));

    // What was changed on this output is what the next start restores.
    PressTrackAt(0.75f);
    Step();
    // This point lies 65% along the track: bare at a volume of 0.5, filled only once the volume is
    // 0.75.
    EXPECT_TRUE(
        near(renderer->ReadCanvasPixel({trackCenter.x + track.width * 0.15f, trackCenter.y}), accent));
    // The render system was built on the current engine, so it goes before Restart replaces that
    // run.
    renderSystem.reset();
    Restart();
    EXPECT_FALSE(Fw::PlatformServices::Vibration().Enabled());
    EXPECT_NEAR(MasterVolume(), 0.75f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Outputs, SettingsScreenPicture,
                         testing::Values(Output::Surface, Output::OffscreenWindow),
                         [](const testing::TestParamInfo<Output>& info) {
                             return std::string(info.param == Output::Surface ? "Surface"
                                                                              : "OffscreenWindow");
                         });

} // namespace

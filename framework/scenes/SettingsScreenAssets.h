#pragma once
// The framework's settings screen as a scene of its own, loaded by its address kSceneName (through
// the scene manager, like any content scene): an overlay canvas with the volume slider, the
// vibration toggle, the support and rate buttons, the scrolling licence text and a close button,
// backed by SettingController and prepared by BaseUISetting. Register() adds the scene builder to
// engine::SceneRegistry; call it with the other asset registrations (again after a test reset).
// The licence text is the data asset kLicenseTextAddress of the catalogue.
#include <string_view>

namespace engine {
class Scene;
}

namespace KestrelFramework::Fw {

class SettingsScreenAssets {
public:
    static constexpr std::string_view kSceneName = "SettingsScreen";
    static constexpr std::string_view kLicenseTextAddress = "text/licenses";

    // Names of the screen's objects (the scene's root is the canvas, named kSceneName).
    static constexpr std::string_view kVolumeSliderName = "VolumeSlider";
    static constexpr std::string_view kVibrationToggleName = "VibrationToggle";
    static constexpr std::string_view kSupportButtonName = "SupportButton";
    static constexpr std::string_view kRateButtonName = "RateButton";
    static constexpr std::string_view kCloseButtonName = "CloseButton";
    static constexpr std::string_view kLicenseViewName = "LicenseView";
    static constexpr std::string_view kLicenseTextName = "LicenseText";

    static void Register();

private:
    // Builds the screen inactive, wires it, then activates it, so every widget has its fields
    // before the controller wakes. A missing licence asset is logged; the screen is built anyway.
    static void Build(engine::Scene& scene);
};

} // namespace KestrelFramework::Fw

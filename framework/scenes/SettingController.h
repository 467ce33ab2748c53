#pragma once
// Backs the settings screen: a master volume slider, a vibration toggle, a support page button, a
// rate button and the licence text. The screen's controls call the four handlers; the two device
// settings go to the vibration service and the audio manager, and to the local store under the
// keys the context reads back at the next start. The scene owns the widgets (weak handles here);
// the licence asset is shared with the catalogue.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/TextAsset.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class Context;

class SettingController : public engine::Component {
public:
    // The support page; the placeholder takes the project's application name, percent-encoded.
    static constexpr std::string_view kSupportUrlFormat = "https://support.orrin-games.example/apps/{}";
    static std::string SupportUrl(std::string_view applicationName);

    // Opens the support page through engine::UrlOpener (which refuses anything but http and https).
    void OnPressedSupport();
    // Switches vibration and stores the switch; no explicit save.
    void OnPressedVibration(bool on);
    // Starts the in-app review flow without waiting for it; a failure is logged once.
    void OnPressedRate();
    // Sets the audio manager's master volume (clamped there) and stores `value` as given, so the
    // store may hold 1.5 while the volume is 1. Without a context or an audio manager: one error
    // line, nothing changed or stored.
    void OnChangedVolume(float value);

    // Fields set by the scene before the screen wakes.
    void SetLicenseSourceText(std::shared_ptr<const engine::TextAsset> text) {
        _licenseSourceText = std::move(text);
    }
    void SetLicenseText(engine::ui::Text* text);
    void SetSlider(engine::ui::Slider* slider);
    engine::ui::Text* LicenseText() const { return _licenseText.Get(); }
    engine::ui::Slider* Slider() const { return _slider.Get(); }
    // The published context once the wake has taken it; null before (or once it is gone).
    Context* GetContext() const { return _context.Get(); }

protected:
    // Shows the licence text, takes the context and shows the master volume on the slider without
    // notifying it, so opening the screen stores nothing.
    void OnCreate() override;

private:
    engine::Task<void> TakeContext();

    std::shared_ptr<const engine::TextAsset> _licenseSourceText;
    engine::Ref<engine::ui::Text> _licenseText;
    engine::Ref<engine::ui::Slider> _slider;
    engine::Ref<Context> _context;
};

} // namespace KestrelFramework::Fw

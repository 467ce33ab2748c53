#include "framework/scenes/SettingController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "framework/platform/PlatformServices.h"
#include "framework/platform/VibrationService.h"
#include "framework/storage/LocalPrefs.h"

namespace KestrelFramework::Fw {

namespace {

// RFC 3986 unreserved characters pass; every other byte is escaped, so an application name with
// spaces or slashes still makes one path segment the URL opener accepts.
std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

} // namespace

std::string SettingController::SupportUrl(std::string_view applicationName) {
    return fmt::format(fmt::runtime(kSupportUrlFormat), PercentEncode(applicationName));
}

void SettingController::SetLicenseText(engine::ui::Text* text) {
    _licenseText = text ? engine::Ref<engine::ui::Text>(*text) : engine::Ref<engine::ui::Text>();
}

void SettingController::SetSlider(engine::ui::Slider* slider) {
    _slider = slider ? engine::Ref<engine::ui::Slider>(*slider) : engine::Ref<engine::ui::Slider>();
}

void SettingController::OnCreate() {
    // A missing licence is reported and the rest of the screen still works.
    if (!_licenseSourceText || !_licenseText) {
        engine::Log::Error("SettingController: the licence text or its label is not set", this);
    } else {
        _licenseText->SetText(_licenseSourceText->Text());
    }
    // The screen lives in a content scene loaded after publication: this completes inside the call.
    // Not a routine, so a screen switched off before then still takes the context; only its
    // destruction ends the wait.
    TakeContext().Forget();
}

engine::Task<void> SettingController::TakeContext() {
    auto contextWait = Context::GetContextAsync();
    Context* context = co_await std::move(contextWait);
    if (DestroyCancellationToken().IsCancellationRequested()) {
        co_return;
    }
    _context = engine::Ref<Context>(*context);
    auto* audio = context->GetManager<AudioManagerBase>();
    if (!audio) {
        engine::Log::Error("SettingController: no manager is registered as AudioManagerBase", this);
        co_return;
    }
    if (engine::ui::Slider* slider = _slider.Get()) {
        slider->SetValueWithoutNotify(audio->MasterVolume());
    } else {
        engine::Log::Error("SettingController: the volume slider is not set", this);
    }
}

void SettingController::OnPressedSupport() {
    const ProjectSettings* settings = ProjectSettings::Instance();
    if (!settings) {
        engine::Log::Error("SettingController: no project settings, so no support page address", this);
        return;
    }
    engine::UrlOpener::Open(SupportUrl(settings->applicationName));
}

void SettingController::OnPressedVibration(bool on) {
    PlatformServices::Vibration().SetEnabled(on);
    LocalPrefs::SetBool(VibrationService::EnabledKey, on);
}

void SettingController::OnPressedRate() {
    PlatformServices::RequestReviewAsync().Forget();
}

void SettingController::OnChangedVolume(float value) {
    Context* context = _context.Get();
    if (!context) {
        engine::Log::Error("SettingController: the volume changed before the context was taken", this);
        return;
    }
    auto* audio = context->GetManager<AudioManagerBase>();
    if (!audio) {
        engine::Log::Error("SettingController: no manager is registered as AudioManagerBase", this);
        return;
    }
    audio->SetMasterVolume(value);
    LocalPrefs::SetFloat(Context::kMasterVolumeKey, value);
}

} // namespace KestrelFramework::Fw

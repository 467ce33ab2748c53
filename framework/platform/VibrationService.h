#pragma once
// The player's vibration switch and the device's vibrator handles. PlatformServices makes the one
// instance at its first use and keeps it for the run (reach it through PlatformServices::Vibration()).
// The switch is not persisted here: the settings screen writes EnabledKey to LocalPrefs and the
// context's start-up reads it back through RestoreEnabledFromPrefs. Nothing makes the device vibrate.
#include <optional>
#include <string_view>

#include "framework/platform/IAndroidBridge.h"

namespace KestrelFramework::Fw {

class VibrationService {
public:
    // The store key of the switch (a bool), shared by the start-up restore and the settings screen.
    static constexpr std::string_view EnabledKey = "Fw.VibrationEnabled";
    // The first API level that has the vibration-effect class.
    static constexpr int EffectApiLevel = 26;

    // Asks the bridge for the vibrator; from EffectApiLevel on also opens the effect class and reads
    // its default amplitude. A bridge failure (and one of PlatformServices::GetSdkLevel) propagates.
    explicit VibrationService(IAndroidBridge& bridge);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    BridgeHandle Vibrator() const { return vibrator_; }
    // 0 and none below EffectApiLevel.
    BridgeHandle EffectClass() const { return effectClass_; }
    std::optional<int> DefaultAmplitude() const { return defaultAmplitude_; }

    // Start-up: when LocalPrefs (already open) holds EnabledKey, copies it into the shared service;
    // otherwise touches nothing, so PlatformServices is not yet created. Answers whether it restored.
    static bool RestoreEnabledFromPrefs();

private:
    bool enabled_ = true;
    BridgeHandle vibrator_ = 0;
    BridgeHandle effectClass_ = 0;
    std::optional<int> defaultAmplitude_;
};

} // namespace KestrelFramework::Fw

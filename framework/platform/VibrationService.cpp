/*
 * Fetches the vibrator handle through the Android bridge in the constructor, and on API levels
 * that have it also the effect class with its default amplitude. A static step copies the stored
 * switch into the shared instance.
 */
#include "framework/platform/VibrationService.h"

#include "framework/platform/PlatformServices.h"
#include "framework/storage/LocalPrefs.h"

namespace KestrelFramework::Fw {

VibrationService::VibrationService(IAndroidBridge& bridge) {
    const BridgeHandle host = bridge.OpenClass(AndroidNames::ActivityHostClass);
    // The host class is only the way to the activity; the vibrator is what the service keeps.
    try {
        const BridgeHandle activity = bridge.GetStaticObject(host, AndroidNames::CurrentActivityField);
        vibrator_ = bridge.CallObjectMethod(activity, AndroidNames::SystemServiceMethod,
                                            AndroidNames::VibratorService);
    } catch (...) {
        bridge.ReleaseClass(host);
        throw;
    }
    bridge.ReleaseClass(host);

    // Returning here leaves the effect handle at 0 and the amplitude without a value.
    if (PlatformServices::GetSdkLevel() < EffectApiLevel) {
        return;
    }
    effectClass_ = bridge.OpenClass(AndroidNames::VibrationEffectClass);
    defaultAmplitude_ = bridge.GetStaticInt(effectClass_, AndroidNames::DefaultAmplitudeField);
}

bool VibrationService::RestoreEnabledFromPrefs() {
    // Without this check an absent key could be read as a stored false.
    if (!LocalPrefs::HasKey(EnabledKey)) {
        return false;
    }
    PlatformServices::Vibration().SetEnabled(LocalPrefs::GetBool(EnabledKey));
    return true;
}

} // namespace KestrelFramework::Fw

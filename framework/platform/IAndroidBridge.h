#pragma once
// The framework's way into the device's own classes: open a class by name, read its static fields,
// call a method on an object. Handles belong to the bridge and 0 is none; whoever opens a class
// releases it unless it keeps the handle for the run. A device bridge reports a missing class or
// field by throwing engine::Error; the desktop stand-in never throws. PlatformServices owns the one in use.
#include <cstdint>
#include <string>

namespace KestrelFramework::Fw {

using BridgeHandle = std::uint64_t;

// The class, field, method and argument texts the framework asks the bridge for.
struct AndroidNames {
    static constexpr const char* BuildVersionClass = "android.os.Build$VERSION";
    static constexpr const char* SdkLevelField = "SDK_INT";
    static constexpr const char* ActivityHostClass = "org.kestrel.framework.ActivityHost";
    static constexpr const char* CurrentActivityField = "currentActivity";
    static constexpr const char* SystemServiceMethod = "getSystemService";
    static constexpr const char* VibratorService = "vibrator";
    static constexpr const char* VibrationEffectClass = "android.os.VibrationEffect";
    // The device's default vibration strength, the constant the vibration service keeps.
    static constexpr const char* DefaultAmplitudeField = "DEFAULT_AMPLITUDE";
};

class IAndroidBridge {
public:
    virtual ~IAndroidBridge() = default;

    virtual BridgeHandle OpenClass(const std::string& className) = 0;
    virtual void ReleaseClass(BridgeHandle javaClass) = 0;
    virtual int GetStaticInt(BridgeHandle javaClass, const std::string& field) = 0;
    virtual BridgeHandle GetStaticObject(BridgeHandle javaClass, const std::string& field) = 0;
    // A method that takes one text and answers an object.
    virtual BridgeHandle CallObjectMethod(BridgeHandle object, const std::string& method,
                                          const std::string& argument) = 0;
};

} // namespace KestrelFramework::Fw

#pragma once
// The bridge on a machine without the device classes: it answers the framework's own questions
// (the API level it was given, an activity, a vibrator that does nothing, the vibration-effect
// constant) and anything else with 0 and one warning. It never throws. Used by PlatformServices
// unless a test installs another bridge.
#include <map>
#include <string>

#include "framework/platform/IAndroidBridge.h"

namespace KestrelFramework::Fw {

class DesktopAndroidBridge final : public IAndroidBridge {
public:
    static constexpr int DefaultApiLevel = 34;
    // The value the platform's default amplitude constant holds on a device.
    static constexpr int DefaultAmplitude = -1;

    explicit DesktopAndroidBridge(int apiLevel = DefaultApiLevel) : apiLevel_(apiLevel) {}

    int ApiLevel() const { return apiLevel_; }
    void SetApiLevel(int apiLevel) { apiLevel_ = apiLevel; }
    // Classes opened and not yet released.
    std::size_t OpenClassCount() const { return classes_.size(); }

    BridgeHandle OpenClass(const std::string& className) override;
    void ReleaseClass(BridgeHandle javaClass) override;
    int GetStaticInt(BridgeHandle javaClass, const std::string& field) override;
    BridgeHandle GetStaticObject(BridgeHandle javaClass, const std::string& field) override;
    BridgeHandle CallObjectMethod(BridgeHandle object, const std::string& method,
                                  const std::string& argument) override;

private:
    BridgeHandle NewHandle() { return nextHandle_++; }
    const std::string* ClassName(BridgeHandle javaClass) const;

    int apiLevel_;
    BridgeHandle nextHandle_ = 1;
    std::map<BridgeHandle, std::string> classes_;
    BridgeHandle activity_ = 0;
};

} // namespace KestrelFramework::Fw

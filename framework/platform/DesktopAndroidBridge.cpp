/*
 * Answers a fixed set of questions by comparing texts, with no device behind it. OpenClass records
 * the name under a new handle, and the static readers turn that handle back into the name before
 * matching the field. The activity handle from GetStaticObject is the one CallObjectMethod
 * accepts. One counter starting at 1 supplies the handles, which leaves 0 free for none.
 */
#include "framework/platform/DesktopAndroidBridge.h"

#include "engine/core/Log.h"

namespace KestrelFramework::Fw {

BridgeHandle DesktopAndroidBridge::OpenClass(const std::string& className) {
    // Any name opens: the answers below decide what a class offers, so nothing here can fail.
    const BridgeHandle handle = NewHandle();
    // Opening the same name twice gives two handles, and each needs its own release.
    classes_.emplace(handle, className);
    return handle;
}

void DesktopAndroidBridge::ReleaseClass(BridgeHandle javaClass) {
    if (classes_.erase(javaClass) == 0) {
        engine::Log::Warning("desktop platform bridge: release of a class handle that is not open");
    }
}

// Null for a handle that was never opened or is already released. The pointer refers into the map
// and is valid until that entry is erased.
const std::string* DesktopAndroidBridge::ClassName(BridgeHandle javaClass) const {
    auto it = classes_.find(javaClass);
    return it == classes_.end() ? nullptr : &it->second;
}

int DesktopAndroidBridge::GetStaticInt(BridgeHandle javaClass, const std::string& field) {
    const std::string* name = ClassName(javaClass);
    if (name && *name == AndroidNames::BuildVersionClass && field == AndroidNames::SdkLevelField) {
        return apiLevel_;
    }
    if (name && *name == AndroidNames::VibrationEffectClass && field == AndroidNames::DefaultAmplitudeField) {
        return DefaultAmplitude;
    }
    engine::Log::Warning("desktop platform bridge: no static int '" + field + "' on '" +
                         (name ? *name : std::string("(no class)")) + "'; answering 0");
    return 0;
}

BridgeHandle DesktopAndroidBridge::GetStaticObject(BridgeHandle javaClass, const std::string& field) {
    const std::string* name = ClassName(javaClass);
    if (name && *name == AndroidNames::ActivityHostClass && field == AndroidNames::CurrentActivityField) {
        // Made once and then repeated, because CallObjectMethod compares against this value. It is
        // not entered in classes_, so OpenClassCount() ignores it.
        if (activity_ == 0) {
            activity_ = NewHandle();
        }
        return activity_;
    }
    engine::Log::Warning("desktop platform bridge: no static object '" + field + "' on '" +
                         (name ? *name : std::string("(no class)")) + "'; answering none");
    return 0;
}

BridgeHandle DesktopAndroidBridge::CallObjectMethod(BridgeHandle object, const std::string& method,
                                                    const std::string& argument) {
    // activity_ is 0 until the activity is first asked for, so without the test for 0 a call on no
    // object would match.
    if (object != 0 && object == activity_ && method == AndroidNames::SystemServiceMethod &&
        argument == AndroidNames::VibratorService) {
        engine::Log::Info("desktop platform bridge: no vibrator on this machine; vibration is a no-op");
        return NewHandle();
    }
    engine::Log::Warning("desktop platform bridge: no method '" + method + "(\"" + argument +
                         "\")' here; answering none");
    return 0;
}

} // namespace KestrelFramework::Fw

#pragma once
// Carries the platform's pause, focus and quit notifications to LocalPrefs, which is static and
// has no object of its own to receive them. The context adds one to its own object right after
// LocalPrefs::Init, so it lives as long as the system scene; it owns nothing.
//   paused / focus lost -> LocalPrefs::SaveInBackground (snapshot now, written on the worker)
//   quit                -> LocalPrefs::SaveBeforeQuit (joins the worker, writes synchronously)
#include "engine/scene/Component.h"

namespace KestrelFramework::Fw {

class LocalPrefsAutoSave final : public engine::Component {
protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};

} // namespace KestrelFramework::Fw

#include "framework/storage/LocalPrefsAutoSave.h"

#include "framework/storage/LocalPrefs.h"

namespace KestrelFramework::Fw {

// A paused or unfocused app may be killed without another notification, so the content goes out
// now; resuming and regaining focus need nothing.
void LocalPrefsAutoSave::OnApplicationPause(bool paused) {
    if (paused) {
        LocalPrefs::SaveInBackground();
    }
}

void LocalPrefsAutoSave::OnApplicationFocus(bool focused) {
    if (!focused) {
        LocalPrefs::SaveInBackground();
    }
}

void LocalPrefsAutoSave::OnApplicationQuit() {
    LocalPrefs::SaveBeforeQuit();
}

} // namespace KestrelFramework::Fw

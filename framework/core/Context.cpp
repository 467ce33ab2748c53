/*
 * Brings up the application's services in a fixed order and then makes the context reachable to
 * everyone else. OnCreate runs the creation routine under one guard, and publication is its last
 * step, so a published context has all its listed managers. GetContextAsync waits on the same
 * process-wide slot that Publish fills. The named getters are exact-type lookups in the registry.
 */
#include "framework/core/Context.h"

#include <exception>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TestReset.h"
#include "engine/scene/SceneObject.h"
#include "framework/analytics/MediationManager.h"
#include "framework/analytics/NetworkManager.h"
#include "framework/analytics/PerformanceMonitor.h"
#include "framework/analytics/RemoteConfig.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/audio/SimpleAudioManager.h"
#include "framework/core/ProjectSettings.h"
#include "framework/platform/VibrationService.h"
#include "framework/scenes/SceneManager.h"
#include "framework/storage/LocalPrefs.h"
#include "framework/storage/LocalPrefsAutoSave.h"

namespace KestrelFramework::Fw {

namespace {
// A function-local static is built on first use, so callers do not depend on the initialization
// order of globals in other source files.
engine::Ref<Context>& PublishedSlot() {
    static engine::Ref<Context> published;
    return published;
}
engine::TestResetEntry resetEntry{"Context", [] { PublishedSlot().Reset(); }};
} // namespace

engine::Task<Context*> Context::GetContextAsync() {
    if (Context* context = Published()) {
        co_return context;
    }
    // Polls the slot, so after a failed creation routine the wait goes on for as long as no
    // context is published.
    auto published = [] { return Published() != nullptr; };
    co_await engine::WaitUntil(published);
    co_return Published();
}

Context* Context::Published() {
    return PublishedSlot().Get();
}

Fw::SceneManager* Context::SceneManager() const {
    return GetManager<Fw::SceneManager>();
}

Fw::SimpleAudioManager* Context::AudioManager() const {
    // A manager filed only under AudioManagerBase is not found here, since the lookup does not
    // search by base class.
    return GetManager<Fw::SimpleAudioManager>();
}

Fw::MediationManager* Context::MediationManager() const {
    return GetManager<Fw::MediationManager>();
}

Fw::RemoteConfig* Context::RemoteConfig() const {
    return GetManager<Fw::RemoteConfig>();
}

Fw::NetworkManager* Context::NetworkManager() const {
    return GetManager<Fw::NetworkManager>();
}

Fw::PerformanceMonitor* Context::PerformanceMonitor() const {
    return GetManager<Fw::PerformanceMonitor>();
}

void Context::OnCreate() {
    // One guard around the whole routine: whatever fails ends it there, is logged as the routine's
    // unhandled error, and the context stays unpublished. What was created before stays.
    try {
        RunCreationRoutine();
    } catch (...) {
        engine::Log::Exception(std::current_exception(), "Context creation routine", this);
    }
}

// The order matters: the store opens before the vibration switch is read from it, and the managers
// exist before the master volume is restored through the audio manager. Missing settings throw
// after the first three steps, so vibration is restored even then.
void Context::RunCreationRoutine() {
    LocalPrefs::Init();
    GetSceneObject().AddComponent<LocalPrefsAutoSave>();
    RestoreVibration();
    const ProjectSettings* settings = ProjectSettings::Instance();
    if (!settings) {
        throw engine::Error("the project settings '" + std::string(ProjectSettings::kResourcePath) +
                            "' could not be loaded; no manager is created");
    }
    registry_.CreateManagers(*this, GetSceneObject(), settings->managerSettings);
    RestoreMasterVolume();
    // Comes last so that nobody awaiting the context sees a half-built one. A manager's Initialize
    // therefore has to use the context it is passed; GetContextAsync cannot give it this one yet.
    Publish();
}

void Context::RestoreVibration() {
    VibrationService::RestoreEnabledFromPrefs();
}

void Context::RestoreMasterVolume() {
    // A stored volume without an audio manager throws: the build is misconfigured, and the guard
    // reports it as this routine's one error line.
    AudioManagerBase::RestoreMasterVolume(*this);
}

void Context::Publish() {
    // The slot does not own the context: it reads null once the object is destroyed, and a context
    // published later replaces this one.
    PublishedSlot() = engine::Ref<Context>(*this);
}

} // namespace KestrelFramework::Fw

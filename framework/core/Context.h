#pragma once
// The application context: the component on the system scene's root object that opens the local
// store, restores the vibration switch, creates the managers the project settings list (as children
// of its own object), restores the master volume and then publishes itself. Every framework service
// is reached by awaiting GetContextAsync() and asking GetManager<T>(). The context owns its registry;
// the published slot is process-wide, never cleared during a run (reset between tests).
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "framework/core/ManagerRegistry.h"
#include "framework/platform/VibrationService.h"

namespace KestrelFramework::Fw {

class SceneManager;
class SimpleAudioManager;
class MediationManager;
class RemoteConfig;
class NetworkManager;
class PerformanceMonitor;

class Context : public engine::Component {
public:
    // The local-store keys the creation routine reads (the settings screen writes the same keys).
    static constexpr std::string_view kVibrationKey = VibrationService::EnabledKey;
    static constexpr std::string_view kMasterVolumeKey = "Fw.MasterVolume";

    // Completes with the published context: inside this call when it is published already, otherwise
    // at the first update walk that finds it published. No cancellation, no time-out.
    static engine::Task<Context*> GetContextAsync();
    // The published context, null before publication (or once its object is destroyed).
    static Context* Published();

    // ManagerRegistry::Get<T>() of this context: exact type, null on absence.
    template <class T> T* GetManager() const { return registry_.Get<T>(); }
    const ManagerRegistry& Registry() const { return registry_; }

    // The framework managers by type; null when that manager is not registered.
    Fw::SceneManager* SceneManager() const;
    Fw::SimpleAudioManager* AudioManager() const;
    Fw::MediationManager* MediationManager() const;
    Fw::RemoteConfig* RemoteConfig() const;
    Fw::NetworkManager* NetworkManager() const;
    Fw::PerformanceMonitor* PerformanceMonitor() const;

protected:
    // The creation routine: runs once, when the context wakes, before any other component of the
    // system scene starts.
    void OnCreate() override;

private:
    void RunCreationRoutine();
    void RestoreVibration();
    void RestoreMasterVolume();
    void Publish();

    ManagerRegistry registry_;
};

} // namespace KestrelFramework::Fw

#include "framework/scenes/CorporateIdentityController.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/audio/AudioManagerBase.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "framework/scenes/CIPlayer.h"
#include "framework/scenes/SceneManager.h"

namespace KestrelFramework::Fw {

// Not a routine: switching the object off while the context is awaited must not cost the logo its
// set-up. Only destruction ends the wait quietly.
void CorporateIdentityController::OnStart() {
    StartAsync().ForgetAsRoutine();
}

engine::Task<void> CorporateIdentityController::StartAsync() {
    auto published = Context::GetContextAsync();
    Context* context = co_await std::move(published);
    if (DestroyCancellationToken().IsCancellationRequested()) {
        co_return;
    }
    _context = engine::Ref<Context>(*context);
    auto* audio = context->GetManager<AudioManagerBase>();
    if (!audio) {
        throw engine::Error(
            "CorporateIdentityController: no AudioManagerBase is registered; the logo cannot play",
            DebugName());
    }
    const float masterVolume = audio->MasterVolume();
    Tessel::CorporateIdentity::CIPlayer* player = _ciPlayer.Get();
    if (!player) {
        throw engine::Error("CorporateIdentityController: the logo player is not set", DebugName());
    }
    // The player may outlive this component by a frame or two while the scene unloads.
    engine::Ref<CorporateIdentityController> self(*this);
    player->Setup(masterVolume, [self] {
        if (CorporateIdentityController* controller = self.Get()) {
            controller->OnLogoFinished();
        }
    });
}

void CorporateIdentityController::OnLogoFinished() {
    // Not bound to this component: the load it starts unloads this component's scene.
    LoadStartupSceneAsync().ForgetAsRoutine();
}

engine::Task<void> CorporateIdentityController::LoadStartupSceneAsync() {
    Context* context = _context.Get();
    if (!context) {
        throw engine::Error("CorporateIdentityController: the context is gone", DebugName());
    }
    SceneManager* scenes = context->SceneManager();
    if (!scenes) {
        throw engine::Error("CorporateIdentityController: no SceneManager is registered", DebugName());
    }
    const ProjectSettings* settings = ProjectSettings::Instance();
    if (!settings) {
        throw engine::Error("CorporateIdentityController: the project settings are missing", DebugName());
    }
    engine::Log::Info("start-up: the logo has played; loading '" + settings->startupScene + "'", this);
    auto load = scenes->LoadScene(settings->startupScene);
    co_await std::move(load);
}

} // namespace KestrelFramework::Fw

#include "framework/scenes/EnvLightReload.h"

#include <exception>

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"

namespace KestrelFramework::Fw {

// Not a routine: an AutoInactive object above switches this one off before its scene is active,
// and the wait must outlive that. It ends with the component, through the destroy token.
void EnvLightReload::OnStart() {
    ReloadWhenActive().ForgetAsRoutine();
}

engine::Task<void> EnvLightReload::ReloadWhenActive() {
    const engine::CancellationToken destroyed = DestroyCancellationToken();
    auto contextWait = Context::GetContextAsync();
    Context* context = co_await std::move(contextWait);
    if (destroyed.IsCancellationRequested()) {
        co_return;
    }
    Fw::SceneManager* manager = context->SceneManager();
    if (!manager) {
        throw engine::Error("EnvLightReload: no scene manager is registered", DebugName());
    }
    std::exception_ptr failure;
    try {
        auto active = manager->waitActive(engine::Ref<engine::SceneObject>(GetSceneObject()));
        co_await std::move(active);
    } catch (...) {
        failure = std::current_exception();
    }
    // Gone with its scene before that scene was active: there is nothing to light, and nothing to
    // report. The scene manager's own end is still reported.
    if (failure && destroyed.IsCancellationRequested()) {
        co_return;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    engine::RenderSettings::RequestEnvironmentRefresh();
    engine::RenderSettings::SetSkybox(skyBoxMaterial);
}

} // namespace KestrelFramework::Fw

#include "framework/scenes/EnvLightReload.h"

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/scene/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"

namespace KestrelFramework::Fw {

void EnvLightReload::OnStart() {
    StartRoutine(ReloadWhenActive());
}

engine::Task<void> EnvLightReload::ReloadWhenActive() {
    auto contextWait = Context::GetContextAsync();
    Context* context = co_await std::move(contextWait);
    Fw::SceneManager* manager = context->SceneManager();
    if (!manager) {
        throw engine::Error("EnvLightReload: no scene manager is registered", DebugName());
    }
    auto active = manager->waitActive(engine::Ref<engine::SceneObject>(GetSceneObject()));
    co_await std::move(active);
    engine::RenderSettings::RequestEnvironmentRefresh();
    engine::RenderSettings::SetSkybox(skyBoxMaterial);
}

} // namespace KestrelFramework::Fw

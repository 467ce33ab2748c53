#include "framework/scenes/GameSystemScene.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "framework/analytics/MediationManager.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "framework/scenes/SceneManager.h"

namespace KestrelFramework::Fw {

namespace {

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

// Not a routine: switching the object off must not end the wait for the hub, only destruction does
// (through the destroy token, without a word). An error escaping it is logged as unhandled.
void GameSystemScene::OnStart() {
    StartAsync().ForgetAsRoutine();
}

engine::Task<void> GameSystemScene::StartAsync() {
    auto published = Context::GetContextAsync();
    Context* context = co_await std::move(published);
    if (DestroyCancellationToken().IsCancellationRequested()) {
        co_return; // destroyed before the context was published
    }
    const ProjectSettings* settings = ProjectSettings::Instance();
    if (!settings) {
        throw engine::Error("GameSystemScene: the project settings are missing", DebugName());
    }
    _onInitialize.Invoke();

    // The hub is looked up at every test, as it may be replaced. A hub whose start-up failed never
    // becomes ready; it has logged why, and the game goes on without it rather than wait for ever.
    engine::Ref<Context> contextRef(*context);
    bool hubFailed = false;
    auto hubSettled = [contextRef, &hubFailed] {
        Context* current = contextRef.Get();
        MediationManager* hub = current ? current->MediationManager() : nullptr;
        if (!hub) {
            throw engine::Error("GameSystemScene: no MediationManager is registered; nothing is loaded");
        }
        hubFailed = hub->IsInitializeFailed() && !hub->IsExistsCMPRequest();
        return hub->IsExistsCMPRequest() || hub->IsInitializeFailed();
    };
    bool canceled = false;
    try {
        auto wait = engine::WaitUntil(hubSettled, DestroyCancellationToken());
        co_await wait;
    } catch (const engine::OperationCanceled&) {
        canceled = true;
    }
    if (canceled) {
        co_return;
    }
    if (hubFailed) {
        engine::Log::Warning(
            "GameSystemScene: the analytics hub did not start; the start-up goes on without it", this);
    }

    // The addresses are read when the choice is made.
    settings = ProjectSettings::Instance();
    if (!settings) {
        throw engine::Error("GameSystemScene: the project settings are missing", DebugName());
    }
    const std::string chosen =
        IsBlank(settings->splashScene) ? settings->startupScene : settings->splashScene;
    if (IsBlank(chosen)) {
        co_return;
    }
    SceneManager* scenes = contextRef.Get() ? contextRef.Get()->SceneManager() : nullptr;
    if (!scenes) {
        throw engine::Error("GameSystemScene: no SceneManager is registered; nothing is loaded", DebugName());
    }
    engine::Log::Info("start-up: loading '" + chosen + "'", this);
    auto load = scenes->LoadScene(chosen);
    co_await std::move(load);
}

} // namespace KestrelFramework::Fw

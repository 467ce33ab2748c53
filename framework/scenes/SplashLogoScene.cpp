/*
 * Plays out the video splash and then moves on to the project's start-up scene. The component
 * subscribes to its player's loop point when it starts; that event launches a coroutine which
 * waits for the framework context, checks that a scene manager and project settings exist, and
 * awaits the load. If either is absent the coroutine throws before a load begins, so the splash
 * scene stays.
 */
#include "framework/scenes/SplashLogoScene.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/video/VideoPlayer.h"
#include "framework/core/Context.h"
#include "framework/core/ProjectSettings.h"
#include "framework/scenes/SceneManager.h"

namespace KestrelFramework::Fw {

void SplashLogoScene::OnStart() {
    engine::VideoPlayer* player = _videoPlayer.Get();
    if (!player) {
        engine::Log::Error("SplashLogoScene: no video player is set; the splash never ends", this);
        return;
    }
    // The handler keeps a reference it must resolve on each call instead of a bare `this`, so an
    // event that arrives after the component has gone does nothing.
    engine::Ref<SplashLogoScene> self(*this);
    auto subscription = player->LoopPointReached().Add([self](engine::VideoPlayer&) {
        if (SplashLogoScene* splash = self.Get()) {
            splash->OnVideoFinished();
        }
    });
    std::move(subscription).AddTo(*this);
}

void SplashLogoScene::OnVideoFinished() {
    // Not bound to this component: the load it starts unloads this component's scene.
    LoadStartupSceneAsync().ForgetAsRoutine();
}

engine::Task<void> SplashLogoScene::LoadStartupSceneAsync() {
    auto published = Context::GetContextAsync();
    Context* context = co_await std::move(published);
    SceneManager* scenes = context->SceneManager();
    if (!scenes) {
        throw engine::Error("SplashLogoScene: no SceneManager is registered", DebugName());
    }
    const ProjectSettings* settings = ProjectSettings::Instance();
    if (!settings) {
        throw engine::Error("SplashLogoScene: the project settings are missing", DebugName());
    }
    engine::Log::Info("start-up: the splash video has ended; loading '" + settings->startupScene + "'", this);
    auto load = scenes->LoadScene(settings->startupScene);
    co_await std::move(load);
}

} // namespace KestrelFramework::Fw

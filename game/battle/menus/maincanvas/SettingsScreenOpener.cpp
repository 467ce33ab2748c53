/*
 * Subscribes Open to the button's clicks at start; Open launches a coroutine that finds the scene
 * manager and adds the settings scene. Two checks keep it to one screen: opening_ covers the time
 * of the load, Holds the time after it.
 */
#include "game/battle/menus/maincanvas/SettingsScreenOpener.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Button.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SettingsScreenAssets.h"

namespace Orrin::Game::Quillon::Battle {

namespace Fw = KestrelFramework::Fw;

void SettingsScreenOpener::Open() {
    if (opening_) {
        return;
    }
    OpenAsync().Forget();
}

void SettingsScreenOpener::OnStart() {
    if (engine::ui::Button* button = _button.Get()) {
        button->OnClickAsObservable().Subscribe([this](const engine::Unit&) { Open(); }).AddTo(*this);
    }
}

engine::Task<void> SettingsScreenOpener::OpenAsync() {
    Fw::Context* context = Fw::Context::Published();
    Fw::SceneManager* scenes = context ? context->SceneManager() : nullptr;
    if (!scenes) {
        engine::Log::Error("the settings screen needs the scene manager", this);
        co_return;
    }
    const std::string name(Fw::SettingsScreenAssets::kSceneName);
    if (scenes->Holds(name)) {
        co_return; // already up
    }
    // Set only after the early returns, which would otherwise leave it true. The catch lets a
    // failed load reach the reset below, so the next click can try again.
    opening_ = true;
    try {
        co_await scenes->AddScene(name, true);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("the settings screen did not open: ") + error.what(), this);
    }
    opening_ = false;
}

} // namespace Orrin::Game::Quillon::Battle

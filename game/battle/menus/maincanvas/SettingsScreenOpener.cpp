#include "game/battle/menus/maincanvas/SettingsScreenOpener.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/core/Context.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/SettingsScreenAssets.h"

namespace Orrin::Game::Quillon::Battle {

void SettingsScreenOpener::Open() {
    namespace Fw = KestrelFramework::Fw;
    Fw::Context* context = Fw::Context::Published();
    Fw::SceneManager* scenes = context ? context->SceneManager() : nullptr;
    if (!scenes) {
        engine::Log::Error("the settings screen needs the scene manager");
        return;
    }
    scenes->AddScene(std::string(Fw::SettingsScreenAssets::kSceneName), true).Forget();
}

} // namespace Orrin::Game::Quillon::Battle

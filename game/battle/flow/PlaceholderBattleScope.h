#pragma once
// The battle scene's scope while the battle is not built yet: it holds the scene's title label and
// starts the placeholder flow as its entry point; the save data comes from the application-wide
// scope. RegisterScene() adds the scene under SceneName: a camera, and a canvas with the title and a
// button that opens the settings screen over the battle.
#include <string_view>

#include "engine/di/LifetimeScope.h"

namespace engine::ui {
class Text;
}

namespace Orrin::Game::Quillon::Battle {

class PlaceholderBattleScope final : public engine::di::LifetimeScope {
public:
    static constexpr std::string_view SceneName = "Battle";
    static constexpr std::string_view SettingsButtonName = "SettingsButton";
    static void RegisterScene();

    void SetTitle(engine::ui::Text& title) { title_ = &title; }

protected:
    void Configure(engine::di::ContainerBuilder& builder) override;
    // Built by the scene builder once the title is set.
    bool AutoBuild() const override { return false; }

private:
    engine::ui::Text* title_ = nullptr;
};

} // namespace Orrin::Game::Quillon::Battle

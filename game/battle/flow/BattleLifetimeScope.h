#pragma once
// The battle scene's main scope: it holds one instance of every state, factory and canvas view of
// the battle and starts BattleEntryPoint. Its one scene field is the scene's MainCanvas, which
// answers to IMainCanvas and whose injection makes the canvas's presenters before the entry point
// starts. Window scopes of the battle find it as their parent. Built by the scene builder once the
// canvas is set; the scope owns what it creates, the scene owns the canvas and its views.
#include "engine/core/Ref.h"
#include "engine/di/LifetimeScope.h"

namespace Orrin::Game::Quillon::Battle {

class MainCanvas;

class BattleLifetimeScope final : public engine::di::LifetimeScope {
public:
    void SetMainCanvas(MainCanvas& mainCanvas) { _mainCanvas = &mainCanvas; }
    MainCanvas* GetMainCanvas() const { return _mainCanvas.Get(); }

protected:
    void Configure(engine::di::ContainerBuilder& builder) override;
    // Built by the scene builder once the canvas is set.
    bool AutoBuild() const override { return false; }

private:
    engine::Ref<MainCanvas> _mainCanvas;
};

} // namespace Orrin::Game::Quillon::Battle

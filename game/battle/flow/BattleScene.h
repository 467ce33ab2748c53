#pragma once
// The battle scene: the main camera framing the canvas's ten world units, the battle's heads-up
// canvas (MainCanvas, which brings the HUD and its windows), and the object carrying BattleLifetimeScope,
// built once the canvas is set. RegisterScene() adds it to the scene registry under SceneName; the scene owns
// every object built here.
#include <string_view>

namespace Orrin::Game::Quillon::Battle {

class BattleLifetimeScope;

class BattleScene {
public:
    static constexpr std::string_view SceneName = "Battle";
    static constexpr std::string_view CameraName = "Main Camera";
    static constexpr std::string_view ScopeObjectName = "BattleLifetimeScope";

    BattleScene() = delete;

    static void RegisterScene();
    // Builds the scene's objects into the active scene and answers its built scope (its entry point
    // starts at the next start pass).
    static BattleLifetimeScope& Build();
};

} // namespace Orrin::Game::Quillon::Battle

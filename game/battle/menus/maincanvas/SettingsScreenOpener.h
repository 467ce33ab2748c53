#pragma once
// Opens the framework's settings screen over the battle from the HUD's settings button. The screen
// is added as a second scene, once (a scene already loaded is not added again), and closes itself.
namespace Orrin::Game::Quillon::Battle {

class SettingsScreenOpener {
public:
    // Logs one line and does nothing without a published context holding the scene manager.
    static void Open();
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The component on the HUD's settings button: each click opens the framework's settings screen
// over the battle as a second scene, once. While one opening is still loading, or the screen is up,
// another click adds nothing (two loads of one scene at once would collide). The screen closes
// itself. The button belongs to the same tree and is held by a weak handle.
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
}

namespace Orrin::Game::Quillon::Battle {

class SettingsScreenOpener final : public engine::Component {
public:
    // Logs one line and does nothing without a published context holding the scene manager.
    void Open();
    bool IsOpening() const { return opening_; }

    // The template's field: the button whose clicks open the screen.
    void SetFields(engine::ui::Button* button) { _button = button; }

protected:
    void OnStart() override; // subscribes to the button

private:
    engine::Task<void> OpenAsync();

    engine::Ref<engine::ui::Button> _button;
    bool opening_ = false;
};

} // namespace Orrin::Game::Quillon::Battle

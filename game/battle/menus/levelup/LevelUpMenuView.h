#pragma once
// The level-up menu window of the battle canvas: a backdrop over the battle, the window itself
// (its header and the start button) and, beside it, the item root that holds the upgrade rows.
// The view is active when the scene loads and hides itself once before its first frame; Show
// opens it with or without its rows, and the window body appears one frame after each Show. The
// start button runs the close action of the latest Show. Its parts belong to its tree and are held
// by weak handles; the template sets them through SetFields.
#include <array>
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "game/battle/menus/levelup/LevelUpMenuTextSlot.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine
namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuView final : public engine::Component {
public:
    using TextArray = std::array<engine::ui::Text*, static_cast<std::size_t>(LevelUpMenuTextSlot::Count)>;

    // Stores onClose, activates the view, shows the rows unless isStartButtonOnly, and shows the
    // window body from the next frame on (a later Show or Hide takes over a pending one).
    void Show(std::function<void()> onClose, bool isStartButtonOnly);
    void Hide();

    // Where the rows go.
    engine::RectTransform* ItemRoot() const { return _itemRoot.Get(); }
    engine::ui::Button* CloseButton() const { return _closeButton.Get(); }
    engine::SceneObject* WindowObject() const { return _windowObject.Get(); }
    engine::SceneObject* WindowRoot() const { return _windowRoot.Get(); }
    engine::ui::Text* Text(LevelUpMenuTextSlot slot) const;

    // The window's size with its rows and, smaller, with the start button alone; Show switches
    // between them (a size of zero leaves the window as built).
    void SetWindowSizes(engine::Vector2 withRows, engine::Vector2 startButtonOnly);

    // The template's fields.
    void SetFields(engine::ui::Button* closeButton, engine::RectTransform* itemRoot,
                   engine::SceneObject* windowObject, engine::SceneObject* windowRoot,
                   const TextArray& texts);

protected:
    // Subscribes the start button, hides the view (unless a Show came first) and sets the texts.
    void OnStart() override;

private:
    engine::Task<void> ShowWindowNextFrameAsync(engine::CancellationToken ct);
    void CancelPendingWindow();

    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::RectTransform> _itemRoot;
    engine::Ref<engine::SceneObject> _windowObject;
    engine::Ref<engine::SceneObject> _windowRoot;
    std::array<engine::Ref<engine::ui::Text>, static_cast<std::size_t>(LevelUpMenuTextSlot::Count)> _texts;
    std::function<void()> onClose_;
    engine::Vector2 windowSize_{};
    engine::Vector2 startButtonOnlyWindowSize_{};
    bool shownBeforeStart_ = false;
    engine::CancellationTokenSource windowCancellation_;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The component on a level-up menu row: its icon, its level-up button and three labels (the
// status's title, its current value, the button's caption). Setup places the row under the menu's
// item root and starts its icon's load; a click plays the button sound, then runs the action Setup
// stored. At the top level the button stops taking clicks (SetStatusText). Its parts belong to the
// row's tree and are held by weak handles; the row template sets them through SetFields.
#include <array>
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/menus/levelup/LevelUpMenuItemTextSlot.h"

namespace engine {
class RectTransform;
class Transform;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuItemView final : public engine::Component {
public:
    using TextArray = std::array<engine::ui::Text*, static_cast<std::size_t>(LevelUpMenuItemTextSlot::Count)>;

    // Moves the row under `parent` (its local placement kept, not its world one), stores the click
    // action, shows the title and loads the icon (kept on the previous sprite when that fails).
    void Setup(engine::Transform* parent, std::string title, std::string iconLabel,
               std::function<void()> onClick);
    // Later clicks only play the sound.
    void ClearClickAction() { onClick_ = nullptr; }
    // Shows the current value; a maxed row's button takes no more clicks.
    void SetStatusText(std::string text, bool isMaxed);

    engine::ui::Button* GetButton() const { return _button.Get(); }
    engine::ui::Image* IconImage() const { return _iconImage.Get(); }
    engine::ui::Text* Text(LevelUpMenuItemTextSlot slot) const;

    // The template's fields.
    void SetFields(engine::ui::Image* iconImage, engine::ui::Button* button, const TextArray& texts);

protected:
    void OnCreate() override; // takes its own rectangle
    void OnStart() override;  // subscribes the button and sets its caption

private:
    engine::Task<void> LoadIconAsync(std::string address, engine::CancellationToken ct);
    void SetText(LevelUpMenuItemTextSlot slot, std::string text);

    engine::Ref<engine::ui::Image> _iconImage;
    engine::Ref<engine::ui::Button> _button;
    std::array<engine::Ref<engine::ui::Text>, static_cast<std::size_t>(LevelUpMenuItemTextSlot::Count)>
        _texts;
    engine::Ref<engine::RectTransform> rectTransform_;
    std::function<void()> onClick_;
};

} // namespace Orrin::Game::Quillon::Battle

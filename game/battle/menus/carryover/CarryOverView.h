#pragma once
// The carry-over window of the battle canvas: a backdrop over the battle, the window (header, the
// kept-against-required count, the grid the cells are laid out in) and the restart button at its
// foot with its disable mask. The view is active when the scene loads and hides itself once before
// its first frame (unless a Show came first); Show opens it. The restart button runs the restart
// action of the latest Show. Its parts belong to its tree and are held by weak handles; the template
// sets them through SetFields.
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/element/SlotTexts.h"
#include "game/battle/element/WindowReveal.h"
#include "game/battle/menus/carryover/CarryOverTextSlot.h"

namespace engine {
class RectTransform;
} // namespace engine
namespace engine::ui {
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class ButtonView;

class CarryOverView final : public engine::Component {
public:
    using TextArray = SlotTexts<CarryOverTextSlot>::Array;

    // The count label's text for `selected` kept cards of `required`, e.g. "Keep 2 / 3".
    static std::string KeepCountText(int selected, int required);

    // Stores onRestart and shows the view's object.
    void Show(std::function<void()> onRestart);
    // Writes the count label and makes restart interactable exactly when the two are equal.
    void SetCount(int selected, int required);

    // Where the cells go; laid out as a grid.
    engine::RectTransform* CardRoot() const { return _cardRoot.Get(); }
    ButtonView* RestartButton() const { return _restartButton.Get(); }
    engine::ui::Text* Text(CarryOverTextSlot slot) const { return _texts.Get(slot); }

    // The template's fields.
    void SetFields(ButtonView* restartButton, engine::RectTransform* cardRoot, const TextArray& texts);

protected:
    // Subscribes the restart button, masks it, hides the view (unless a Show came first) and sets
    // the header and button texts.
    void OnStart() override;

private:
    engine::Ref<ButtonView> _restartButton;
    engine::Ref<engine::RectTransform> _cardRoot;
    SlotTexts<CarryOverTextSlot> _texts;
    std::function<void()> onRestart_;
    WindowReveal reveal_;
};

} // namespace Orrin::Game::Quillon::Battle

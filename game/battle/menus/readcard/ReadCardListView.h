#pragma once
// The deck card list window of the battle canvas: a backdrop over the battle, the window (header,
// the grid the cells are laid out in) and the close button at its foot. The view is active when the
// scene loads and hides itself once before its first frame; Show opens it and the window body
// appears one frame later; Hide closes it and destroys every cell under the card root (gone at the
// end of the frame). The close button runs the close action of the latest Show. Its parts belong to
// its tree and are held by weak handles; the template sets them through SetFields.
#include <array>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/element/SlotTexts.h"
#include "game/battle/element/WindowReveal.h"
#include "game/battle/menus/readcard/ReadCardListTextSlot.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine
namespace engine::ui {
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class ButtonView;

class ReadCardListView final : public engine::Component {
public:
    using TextArray = SlotTexts<ReadCardListTextSlot>::Array;

    // Stores onClose, activates the view and shows the window body from the next frame on (a later
    // Show or Hide takes over a pending one).
    void Show(std::function<void()> onClose);
    void Hide();

    // Where the cells go; laid out as a grid.
    engine::RectTransform* CardRoot() const { return _cardRoot.Get(); }
    ButtonView* CloseButton() const { return _closeButton.Get(); }
    engine::SceneObject* WindowObject() const { return _windowObject.Get(); }
    engine::ui::Text* Text(ReadCardListTextSlot slot) const { return _texts.Get(slot); }

    // The template's fields.
    void SetFields(ButtonView* closeButton, engine::RectTransform* cardRoot,
                   engine::SceneObject* windowObject, const TextArray& texts);

protected:
    // Subscribes the close button, hides the view (unless a Show came first) and sets the texts.
    void OnStart() override;

private:
    engine::Ref<ButtonView> _closeButton;
    engine::Ref<engine::RectTransform> _cardRoot;
    engine::Ref<engine::SceneObject> _windowObject;
    SlotTexts<ReadCardListTextSlot> _texts;
    std::function<void()> onClose_;
    WindowReveal reveal_;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The merge card list window of the battle canvas: a backdrop over the battle, the window (header,
// the scrolling viewport whose content the cells are laid out in) and the OK button at its foot.
// The view is active when the scene loads and hides itself once before its first frame; Show opens
// it and the window body appears one frame later; Hide closes it and leaves the cells under the
// card root, hidden. The OK button runs the close action of the latest Show. Its parts belong to its
// tree and are held by weak handles; the template sets them through SetFields.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/element/SlotTexts.h"
#include "game/battle/element/WindowReveal.h"
#include "game/battle/menus/mergecard/MergeCardListTextSlot.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine
namespace engine::ui {
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class ButtonView;

class MergeCardListView final : public engine::Component {
public:
    using TextArray = SlotTexts<MergeCardListTextSlot>::Array;

    // Stores onClose, activates the view and shows the window body from the next frame on (a later
    // Show or Hide takes over a pending one).
    void Show(std::function<void()> onClose);
    void Hide();
    // Destroys every child of the card root (gone at the end of the frame).
    void DestroyAllCard();

    // Where the cells go; laid out in sibling order.
    engine::RectTransform* CardRoot() const { return _cardRoot.Get(); }
    // The scroll view's viewport, which clips the card root: a cell wholly outside it is out of sight.
    engine::RectTransform* Viewport() const { return _viewport.Get(); }
    ButtonView* CloseButton() const { return _closeButton.Get(); }
    engine::SceneObject* WindowObject() const { return _windowObject.Get(); }
    engine::ui::Text* Text(MergeCardListTextSlot slot) const { return _texts.Get(slot); }

    // The template's fields.
    void SetFields(ButtonView* closeButton, engine::RectTransform* cardRoot,
                   engine::SceneObject* windowObject, const TextArray& texts,
                   engine::RectTransform* viewport);

protected:
    // Subscribes the OK button, hides the view (unless a Show came first) and sets the texts.
    void OnStart() override;

private:
    engine::Ref<ButtonView> _closeButton;
    engine::Ref<engine::RectTransform> _cardRoot;
    engine::Ref<engine::SceneObject> _windowObject;
    SlotTexts<MergeCardListTextSlot> _texts;
    engine::Ref<engine::RectTransform> _viewport;
    std::function<void()> onClose_;
    WindowReveal reveal_;
};

} // namespace Orrin::Game::Quillon::Battle

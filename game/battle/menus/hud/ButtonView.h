#pragma once
// The menus' common button: every click plays the button sound, and a disable mask (an image drawn
// above the button as its sibling) shows the non-interactable state. The owning view subscribes to
// OnClick() for the action itself. Holds its parts by weak handles; they belong to the view's tree.
#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class ButtonView final : public engine::Component {
public:
    // The button's clicks; a stream that never notifies while no button is set.
    engine::Observable<engine::Unit> OnClick() const;
    // Shows the disable mask while not interactable; the button's own flag is left alone.
    void SetInteractable(bool interactable);

    engine::ui::Button* GetButton() const { return _button.Get(); }
    engine::ui::Text* ButtonText() const { return _buttonText.Get(); }
    engine::ui::Image* DisableMask() const { return _disableMask.Get(); }

    // The template's fields; each may be null.
    void SetFields(engine::ui::Button* button, engine::ui::Text* buttonText, engine::ui::Image* disableMask);
    // What adding the component in a tree does: the first button and the first label found on
    // this object or below (inactive ones included) fill the button and text fields.
    void FillFromHierarchy();

protected:
    void OnStart() override; // subscribes the click sound

private:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _buttonText;
    engine::Ref<engine::ui::Image> _disableMask;
};

} // namespace Orrin::Game::Quillon::Battle

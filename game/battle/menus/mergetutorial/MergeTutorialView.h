#pragma once
// The merge tutorial popup of the battle canvas: a backdrop that takes every tap and drag beneath
// it, a window with a picture of one card dragged onto an equal card and a line of text, and an OK
// button. The view is active when the scene loads and hides itself once before its first frame;
// Show stores the OK action and opens it, Hide closes it. Its parts belong to its tree and are held
// by weak handles; the template sets them through SetFields.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Text;
}

namespace Orrin::Game::Quillon::Battle {

class ButtonView;

class MergeTutorialView final : public engine::Component {
public:
    void Show(std::function<void()> onOk);
    void Hide();

    ButtonView* OkButton() const { return _okButton.Get(); }

    // The template's fields; the header and the button's label take their texts at the start.
    void SetFields(ButtonView* okButton, engine::ui::Text* headerText, engine::ui::Text* okLabel);

protected:
    // Subscribes the OK button, sets the texts and hides the view (unless a Show came first).
    void OnStart() override;

private:
    engine::Ref<ButtonView> _okButton;
    engine::Ref<engine::ui::Text> headerText_;
    engine::Ref<engine::ui::Text> okLabel_;
    std::function<void()> onOk_;
    bool shownBeforeStart_ = false;
};

} // namespace Orrin::Game::Quillon::Battle

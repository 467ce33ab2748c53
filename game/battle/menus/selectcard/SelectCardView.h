#pragma once
// The component on a selectable card cell: a tap area that holds the card root (where the card face
// goes), and the disable mask drawn above it as its sibling. Setup stores the click action, which
// runs on each tap of the button while the view lives. Select and Unselect play the cell's sounds;
// the focus frame belongs to the face, which the presenter switches. Its parts belong to the cell's
// tree and are held by weak handles; the cell template sets them through SetFields.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}
namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class SelectCardView final : public engine::Component {
public:
    // Stores the click action and resets the card root's local rotation.
    void Setup(std::function<void()> onClick);
    // Drops the click action: later taps do nothing.
    void ClearClickAction() { onClick_ = nullptr; }
    void SetLocalScale(engine::Vector3 scale);
    engine::Vector3 LocalScale() const;
    // Destroys the card root's first child that is not already going, when there is one.
    void DestroyCard();
    // False shows the disable mask and makes the button ignore taps.
    void SetEnable(bool enabled);
    // Play the select and put sounds.
    void Select();
    void Unselect();

    engine::RectTransform* CardRootTransform() const { return _cardRootTransform.Get(); }
    engine::RectTransform* Rect() const { return rectTransform_.Get(); }
    engine::ui::Button* GetButton() const { return _button.Get(); }
    engine::ui::Image* DisableMask() const { return _disableMask.Get(); }

    // The template's fields.
    void SetFields(engine::ui::Image* disableMask, engine::ui::Button* button,
                   engine::RectTransform* cardRoot);

protected:
    void OnCreate() override; // takes its own rectangle and remembers its local scale
    void OnStart() override;  // subscribes the button

private:
    engine::Ref<engine::ui::Image> _disableMask;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::RectTransform> _cardRootTransform;
    engine::Ref<engine::RectTransform> rectTransform_;
    engine::Vector3 localScale_ = engine::Vector3::One();
    std::function<void()> onClick_;
};

} // namespace Orrin::Game::Quillon::Battle

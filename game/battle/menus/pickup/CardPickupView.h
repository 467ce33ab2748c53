#pragma once
// The card pickup popup of the battle canvas: a backdrop over the battle, the window with its
// header, the card root that holds the offered cells, the OK button (with its disable mask above it
// as its sibling), the deck list button, and the block mask over all of it. The view is active when
// the scene loads and hides itself once before its first frame; Show opens it with OK not
// interactable and shows the window one frame later. A tap on OK runs the OK action, and when that
// action takes the pick the block mask covers the popup until the next Show. Its parts belong to its
// tree and are held by weak handles; the template sets them through SetFields.
#include <array>
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/battle/menus/pickup/CardPickupTextSlot.h"

namespace engine {
class RectTransform;
class SceneObject;
} // namespace engine
namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class ButtonView;

class CardPickupView final : public engine::Component {
public:
    using TextArray = std::array<engine::ui::Text*, static_cast<std::size_t>(CardPickupTextSlot::Count)>;

    // onOk answers whether it took the pick; only then does the block mask cover the popup.
    void Show(std::function<bool()> onOk, std::function<void()> onCardList);
    // OK interactable / not interactable.
    void Select();
    void UnSelect();
    void Hide();

    // Where the cells go.
    engine::RectTransform* CardRoot() const { return _cardRoot.Get(); }
    ButtonView* OkButton() const { return _okButton.Get(); }
    engine::ui::Button* CardListButton() const { return _cardListButton.Get(); }
    engine::ui::Image* BlockMask() const { return _blockMask.Get(); }
    engine::SceneObject* WindowObject() const { return _windowObject.Get(); }
    engine::ui::Text* Text(CardPickupTextSlot slot) const;
    bool IsOkInteractable() const { return okInteractable_; }

    // The template's fields.
    void SetFields(ButtonView* okButton, engine::ui::Button* cardListButton, engine::RectTransform* cardRoot,
                   engine::ui::Image* blockMask, engine::SceneObject* windowObject, const TextArray& texts);

protected:
    // Subscribes the buttons, hides the view (unless a Show came first) and sets the texts.
    void OnStart() override;

private:
    void SetOkInteractable(bool interactable);
    void OnOkClicked();
    engine::Task<void> ShowWindowNextFrameAsync(engine::CancellationToken ct);

    engine::Ref<ButtonView> _okButton;
    engine::Ref<engine::ui::Button> _cardListButton;
    engine::Ref<engine::RectTransform> _cardRoot;
    engine::Ref<engine::ui::Image> _blockMask;
    engine::Ref<engine::SceneObject> _windowObject;
    std::array<engine::Ref<engine::ui::Text>, static_cast<std::size_t>(CardPickupTextSlot::Count)> _texts;
    std::function<bool()> onOk_;
    std::function<void()> onCardList_;
    bool okInteractable_ = false;
    bool shownBeforeStart_ = false;
    engine::CancellationTokenSource windowCancellation_;
};

} // namespace Orrin::Game::Quillon::Battle

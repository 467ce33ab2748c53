#pragma once
// The speed button of the battle canvas and the label showing the speed ("x1.25"). A click runs the
// action the presenter set, if any. The button and label belong to the view's tree and are held by
// weak handles; the template builder sets them through SetFields.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace Orrin::Game::Quillon::Battle {

class BattleSpeedView final : public engine::Component {
public:
    // Replaces the click action; an empty one makes clicks do nothing.
    void Setup(std::function<void()> onClicked) { _onClicked = std::move(onClicked); }
    // Shows `speed` as "x" followed by its shortest form: "x1", "x1.25", "x1.5".
    void SetSpeed(float speed);

    engine::ui::Button* GetButton() const { return _button.Get(); }
    engine::ui::Text* SpeedText() const { return _speedText.Get(); }

    // The template's fields. Subscribes to the button's clicks until this view is destroyed.
    void SetFields(engine::ui::Button& button, engine::ui::Text& speedText);

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _speedText;
    std::function<void()> _onClicked;
    engine::Subscription buttonClicks_;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// An endless strip of equal elements in a horizontal or vertical layout group, moving at a signed
// speed on the deck clock: once it has travelled one element plus twice the spacing from its start
// it steps back by that much, which, the elements being equal, shows as an endless run. Stands
// still while the deck clock is paused, and without a layout group. Measures its first child when
// it is created and at every SetScrollTime; without a child it keeps what it measured before.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class LayoutGroup;
}

namespace Orrin::Game::Quillon::Battle {

class UIObjectScroll final : public engine::Component {
public:
    // Speed = the strip's length / time x -0.75, toward decreasing x (or y when vertical). A time of
    // 0 or less leaves the speed as it was, with one log line.
    void SetScrollTime(float time);

    float Speed() const { return _speed; }
    engine::Vector2 Velocity() const { return velocity_; }
    float WrapDistance() const { return wrapDistance_; }

    // The template's fields: the strip's layout group (horizontal or vertical) and its initial speed.
    void SetFields(engine::ui::LayoutGroup* layoutGroup, float speed);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Measure();

    engine::Ref<engine::ui::LayoutGroup> _layoutGroup;
    float _speed = 0.0f;
    float spacing_ = 0.0f;
    float elementSize_ = 0.0f;
    float stripLength_ = 0.0f;
    float wrapDistance_ = 0.0f;
    engine::Vector2 velocity_;
    engine::Vector2 startPosition_;
    engine::Vector2 currentPosition_;
};

} // namespace Orrin::Game::Quillon::Battle

/*
 * Moves its own transform rather than the elements: OnCreate records the start position, Measure
 * turns the layout and _speed into a velocity and a wrap distance, and each update advances
 * currentPosition_ and folds it back. The position is kept here and written out, not read back
 * from the transform.
 */
#include "game/battle/menus/hud/UIObjectScroll.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/math/Vector3.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/battle/flow/clock/BattleClock.h"
#include "game/battle/flow/clock/BattleClocks.h"

namespace Orrin::Game::Quillon::Battle {

void UIObjectScroll::SetScrollTime(float time) {
    // The negated test also turns away NaN, and returning here keeps zero out of the division
    // below.
    if (!(time > 0.0f)) {
        engine::Log::Error("the arrow strip's scroll time must be positive, got " + std::to_string(time) +
                               "; its speed stays",
                           this);
        return;
    }
    // With a strip length of 800 and a time of 2 this gives 800 / 2 * -0.75 = -300 units per
    // second. Measure must follow, because OnUpdate moves by velocity_ and not by _speed.
    _speed = stripLength_ / time * -0.75f;
    Measure();
}

void UIObjectScroll::SetFields(engine::ui::LayoutGroup* layoutGroup, float speed) {
    _layoutGroup = layoutGroup;
    _speed = speed;
}

void UIObjectScroll::OnCreate() {
    const engine::Vector3 position = GetTransform().LocalPosition();
    startPosition_ = {position.x, position.y};
    currentPosition_ = startPosition_;
    // Stands only when Measure finds no child, no rectangle or no supported layout group.
    velocity_ = {1.0f, 0.0f};
    Measure();
}

void UIObjectScroll::OnUpdate() {
    if (!_layoutGroup) {
        return;
    }
    const float delta = BattleClocks::DeckClock().DeltaTime();
    currentPosition_ += velocity_ * delta;
    GetTransform().SetLocalPosition({currentPosition_.x, currentPosition_.y, 0.0f});
    // The step back shows from the next frame on.
    if (engine::Vector2::Distance(startPosition_, currentPosition_) >= wrapDistance_) {
        // Subtracting the wrap distance instead of returning to the start keeps the overshoot:
        // with a wrap distance of 120 and an offset of -125, the direction is -1, so the offset
        // becomes -5.
        currentPosition_ -= velocity_.Normalized() * wrapDistance_;
    }
}

void UIObjectScroll::Measure() {
    engine::SceneObject& strip = GetSceneObject();
    engine::RectTransform* first = strip.ChildCount() > 0 ? strip.Child(0).GetRectTransform() : nullptr;
    engine::RectTransform* own = strip.GetRectTransform();
    if (!first || !own) {
        return;
    }
    engine::ui::LayoutGroup* group = _layoutGroup.Get();
    // A null group fails both casts, so the earlier sizes and velocity stay.
    if (auto* horizontal = dynamic_cast<engine::ui::HorizontalLayoutGroup*>(group)) {
        spacing_ = horizontal->Spacing();
        elementSize_ = first->Rect().width;
        stripLength_ = own->Rect().width;
        velocity_ = {_speed, 0.0f};
    } else if (auto* vertical = dynamic_cast<engine::ui::VerticalLayoutGroup*>(group)) {
        spacing_ = vertical->Spacing();
        elementSize_ = first->Rect().height;
        stripLength_ = own->Rect().width; // the width in this orientation too
        velocity_ = {0.0f, _speed};
    }
    wrapDistance_ = elementSize_ + 2.0f * spacing_;
}

} // namespace Orrin::Game::Quillon::Battle

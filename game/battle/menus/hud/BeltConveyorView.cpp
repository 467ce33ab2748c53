/*
 * Turns a lane move time into a scroll time for the arrow strip and a turning speed for the gears.
 * Both setters pass the same check first, so a rejected time changes nothing. OnUpdate then
 * advances one shared angle and writes it to every gear still present, which keeps them in step.
 */
#include "game/battle/menus/hud/BeltConveyorView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/RectTransform.h"
#include "game/battle/flow/clock/BattleClock.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/hud/UIObjectScroll.h"

namespace Orrin::Game::Quillon::Battle {

void BeltConveyorView::SetArrowScrollTime(float laneMoveTime) {
    if (!CheckLaneMoveTime(laneMoveTime, "arrow scroll")) {
        return;
    }
    if (UIObjectScroll* scroll = _arrowScroll.Get()) {
        scroll->SetScrollTime(laneMoveTime);
    }
}

void BeltConveyorView::SetGearSpeedByLaneMoveTime(float laneMoveTime) {
    if (!CheckLaneMoveTime(laneMoveTime, "gear speed")) {
        return;
    }
    // A shorter lane time turns the gears faster: with a default of 1, 3 seconds give 0.5 degrees
    // per second and 0.75 seconds give 2.
    gearAngleSpeed_ = 1.5f / laneMoveTime * _defaultGearAngleSpeed;
}

void BeltConveyorView::SetFields(UIObjectScroll* arrowScroll,
                                 const std::vector<engine::RectTransform*>& gears,
                                 float defaultGearAngleSpeed) {
    _arrowScroll = arrowScroll;
    _gearTransforms.clear();
    for (engine::RectTransform* gear : gears) {
        _gearTransforms.emplace_back(gear);
    }
    // The current speed is not recomputed here; a new default takes effect at the next
    // SetGearSpeedByLaneMoveTime.
    _defaultGearAngleSpeed = defaultGearAngleSpeed;
}

void BeltConveyorView::OnUpdate() {
    // Adding up steps, rather than deriving the angle from total time, lets the speed change
    // without a jump.
    gearAngle_ += gearAngleSpeed_ * BattleClocks::DeckClock().DeltaTime();
    // One subtraction is enough while a frame's step stays under a full turn: 360.5 becomes 0.5.
    if (gearAngle_ > 360.0f) {
        gearAngle_ -= 360.0f;
    }
    for (const auto& gear : _gearTransforms) {
        if (engine::RectTransform* transform = gear.Get()) {
            transform->SetLocalEulerAngles({0.0f, 0.0f, gearAngle_});
        }
    }
}

bool BeltConveyorView::CheckLaneMoveTime(float laneMoveTime, const char* what) const {
    if (laneMoveTime > 0.0f) {
        return true;
    }
    engine::Log::Error(std::string("the belt conveyor's ") + what + " needs a positive lane move time, got " +
                           std::to_string(laneMoveTime) + "; it keeps its speed",
                       this);
    return false;
}

} // namespace Orrin::Game::Quillon::Battle

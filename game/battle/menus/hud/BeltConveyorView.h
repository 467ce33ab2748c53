#pragma once
// The card lane's belt conveyor: gears turning and an arrow strip scrolling, both at a pace set from
// the deck's lane move time, both on the deck clock (they stand still while it is paused). The gears
// stand still until the first SetGearSpeedByLaneMoveTime; the arrows run at the strip's own speed
// until the first SetArrowScrollTime. Gears and strip belong to the view's tree (weak handles; an
// empty gear entry is skipped).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Orrin::Game::Quillon::Battle {

class UIObjectScroll;

class BeltConveyorView final : public engine::Component {
public:
    // Both take the lane move time in seconds. A time of 0 or less leaves the speeds as they were,
    // with one log line.
    void SetArrowScrollTime(float laneMoveTime);
    // Gear angle speed = 1.5 / laneMoveTime x the default gear angle speed, in degrees per second.
    void SetGearSpeedByLaneMoveTime(float laneMoveTime);

    float GearAngle() const { return gearAngle_; }
    float GearAngleSpeed() const { return gearAngleSpeed_; }

    // The template's fields.
    void SetFields(UIObjectScroll* arrowScroll, const std::vector<engine::RectTransform*>& gears,
                   float defaultGearAngleSpeed = 1.0f);

protected:
    void OnUpdate() override;

private:
    // Logs and answers false for a time of 0 or less (NaN too).
    bool CheckLaneMoveTime(float laneMoveTime, const char* what) const;

    engine::Ref<UIObjectScroll> _arrowScroll;
    std::vector<engine::Ref<engine::RectTransform>> _gearTransforms;
    float _defaultGearAngleSpeed = 1.0f;
    float gearAngle_ = 0.0f;      // degrees
    float gearAngleSpeed_ = 0.0f; // degrees per second of deck-clock time
};

} // namespace Orrin::Game::Quillon::Battle

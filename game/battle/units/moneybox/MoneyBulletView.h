#pragma once
// One coin of the money box's pool. A flight pops the coin up from where it starts, bounces it down
// to the drop line, rests it a moment, then flies it straight to the box at a fixed speed; the drop
// and the flight run on the unit clock, the rest on the engine's scaled time. The coin rests hidden
// between flights. It belongs to the shooting view's tree; MoneyShootingView starts its flights.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace Orrin::Game::Quillon::Battle {

class MoneyBulletView final : public engine::Component {
public:
    // World units and seconds.
    static constexpr float PopDistance = 0.8f;
    static constexpr float PopDuration = 0.5f;
    static constexpr int PopAngleMin = -30; // whole degrees, the upper bound excluded
    static constexpr int PopAngleMax = 30;
    static constexpr float FlightSpeed = 10.0f; // per second of unit-clock time
    static constexpr float RestDuration = 0.25f;

    // True from the start of a flight until the coin has reported its arrival.
    bool IsShooting() const { return isShooting_; }

    // Flies the coin from `start` down to the height (and depth) of `drop`, then to `goal`, calls
    // onReachedGoal, and hides the coin. Ends with OperationCanceled, reporting nothing, when `ct`
    // fires or the coin is destroyed. A flight of no length (or no time) lands at once.
    engine::Task<void> ShootAsync(engine::Vector3 start, engine::Vector3 drop, engine::Vector3 goal,
                                  std::function<void()> onReachedGoal, engine::CancellationToken ct);

    // The template's field: the coin's own rectangle.
    void SetFields(engine::RectTransform& selfTransform);

protected:
    void OnCreate() override; // the pool starts hidden

private:
    engine::Task<void> DropAsync(engine::Vector3 drop, engine::CancellationToken ct);
    engine::Task<void> FlyAsync(engine::Vector3 goal, engine::CancellationToken ct);
    engine::RectTransform& Self() const;

    engine::Ref<engine::RectTransform> _selfTransform;
    bool isShooting_ = false;
};

} // namespace Orrin::Game::Quillon::Battle

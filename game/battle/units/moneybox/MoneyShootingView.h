#pragma once
// The money box's pool of coins, fired in turn: each shot flies the next coin from a world position
// to the goal point on the box, and every arriving coin runs the callback of the latest shot (so the
// box shows the newest amount) and plays the coin sound. When the coin whose turn it is still flies,
// the shot shows no coin; its callback still waits for the next arrival. The pool is fixed: no coin
// is made or destroyed during the battle. Coins and goal belong to the scene (weak handles).
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace Orrin::Game::Quillon::Battle {

class MoneyBulletView;

class MoneyShootingView final : public engine::Component {
public:
    // Replaces the stored callback, then fires the next coin unless it is still flying. With no coin
    // in the pool (or a missing one) there is nothing to wait for: the callback runs at once.
    void Shoot(engine::Vector3 startPosition, engine::Vector3 dropPosition, std::function<void()> onReached);

    int NextBulletIndex() const { return _nextBulletIndex; }
    std::size_t BulletCount() const { return _bullets.size(); }
    MoneyBulletView* Bullet(std::size_t index) const;
    engine::Transform* GoalPoint() const { return _goalPoint.Get(); }

    // The template's fields: where the coins fly to and the pool, used in this order.
    void SetFields(engine::Transform* goalPoint, const std::vector<MoneyBulletView*>& bullets);

private:
    void OnBulletReached();
    void ApplyAtOnce();

    engine::Ref<engine::Transform> _goalPoint;
    std::vector<engine::Ref<MoneyBulletView>> _bullets;
    int _nextBulletIndex = 0;
    std::function<void()> _onReached; // the latest shot's
    bool reportedBrokenPool_ = false; // one log line for a pool that cannot fly coins
};

} // namespace Orrin::Game::Quillon::Battle

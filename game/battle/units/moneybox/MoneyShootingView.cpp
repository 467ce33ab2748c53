/*
 * Fires the pool's coins in turn and runs the stored callback when one lands. There is a single
 * callback slot for the whole pool, and each Shoot overwrites it, so a landing coin reports the
 * newest request and not the one that launched it. With no usable coin the callback runs within
 * Shoot itself.
 */
#include "game/battle/units/moneybox/MoneyShootingView.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/moneybox/MoneyBulletView.h"
#include "game/sound/SoundChannel.h"
#include "game/sound/SoundEffectId.h"
#include "game/sound/SoundUtility.h"

namespace Orrin::Game::Quillon::Battle {

void MoneyShootingView::SetFields(engine::Transform* goalPoint,
                                  const std::vector<MoneyBulletView*>& bullets) {
    _goalPoint = goalPoint;
    _bullets.clear();
    for (MoneyBulletView* bullet : bullets) {
        _bullets.emplace_back(bullet);
    }
    // Back to the first coin, since an index kept from a longer pool could lie past the end of the
    // new one.
    _nextBulletIndex = 0;
}

MoneyBulletView* MoneyShootingView::Bullet(std::size_t index) const {
    return index < _bullets.size() ? _bullets[index].Get() : nullptr;
}

void MoneyShootingView::Shoot(engine::Vector3 startPosition, engine::Vector3 dropPosition,
                              std::function<void()> onReached) {
    // Stored before any check, so even a request that launches no coin is reported by the next
    // landing. If coin 0 flies for 100 and coin 1 then for 150, coin 0's landing already rolls the
    // counter to 150, and coin 1's repeats it.
    _onReached = std::move(onReached);
    if (_bullets.empty()) {
        ApplyAtOnce();
        return;
    }
    const auto index = static_cast<std::size_t>(_nextBulletIndex);
    MoneyBulletView* bullet = _bullets[index].Get();
    if (!bullet) {
        ApplyAtOnce();
        // Moves past the missing coin, so the next request tries its neighbour.
        _nextBulletIndex = static_cast<int>((index + 1) % _bullets.size());
        return;
    }
    // The index stays where it is, so the next request asks this same coin again.
    if (bullet->IsShooting()) {
        return; // the money is counted already; the next arrival shows it
    }
    const engine::Transform* goal = _goalPoint.Get();
    // Read once at launch: a goal that moves later does not bend this flight.
    const engine::Vector3 goalPosition = goal ? goal->Position() : GetTransform().Position();
    engine::Ref<MoneyShootingView> self(*this);
    bullet
        ->ShootAsync(
            startPosition, dropPosition, goalPosition,
            [self] {
                if (MoneyShootingView* view = self.Get()) {
                    view->OnBulletReached();
                }
            },
            DestroyCancellationToken())
        .Forget();
    // Wraps around the pool: with eight coins, 6 leads to 7 and 7 back to 0.
    _nextBulletIndex = static_cast<int>((index + 1) % _bullets.size());
}

void MoneyShootingView::OnBulletReached() {
    if (_onReached) {
        _onReached();
    }
    SoundUtility::Play(SoundEffectId::SE_Coin, false, SoundChannel::SE);
}

void MoneyShootingView::ApplyAtOnce() {
    // Warns once per view, however many requests find no coin.
    if (!reportedBrokenPool_) {
        reportedBrokenPool_ = true;
        engine::Log::Warning("the money box has no coin to fly; amounts show at once", this);
    }
    // Run from a copy: the callback may shoot again and replace the stored one.
    if (std::function<void()> onReached = _onReached) {
        onReached();
    }
}

} // namespace Orrin::Game::Quillon::Battle

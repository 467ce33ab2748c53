#include "game/battle/units/moneybox/MoneyBulletView.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Assert.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UpdateType.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/time/CountdownTimer.h"

namespace Orrin::Game::Quillon::Battle {

namespace {
constexpr float DegreesToRadians = 0.017453292f;

// Ends a hand-stepped sequence however its owner leaves, so a cancelled drop leaves nothing behind.
struct SequenceGuard {
    engine::Sequence sequence;
    ~SequenceGuard() { sequence.Kill(); }
};
} // namespace

void MoneyBulletView::SetFields(engine::RectTransform& selfTransform) {
    _selfTransform = selfTransform;
}

void MoneyBulletView::OnCreate() {
    // A coin built hidden is created by the activation that starts its first flight; that one stays.
    if (!isShooting_) {
        GetSceneObject().SetActive(false);
    }
}

engine::RectTransform& MoneyBulletView::Self() const {
    engine::RectTransform* rect = _selfTransform.Get();
    if (!rect) {
        rect = GetSceneObject().GetRectTransform();
    }
    ENGINE_ASSERT(rect != nullptr, "a coin needs a rect transform: " + GetSceneObject().Name());
    return *rect;
}

engine::Task<void> MoneyBulletView::ShootAsync(engine::Vector3 start, engine::Vector3 drop,
                                               engine::Vector3 goal, std::function<void()> onReachedGoal,
                                               engine::CancellationToken ct) {
    isShooting_ = true;
    GetSceneObject().SetActive(true);
    Self().SetPosition(start);
    Self().SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinked({ct, DestroyCancellationToken()});
    const engine::CancellationToken token = linked.Token();
    co_await DropAsync(drop, token);
    co_await FlyAsync(goal, token);
    if (onReachedGoal) {
        onReachedGoal();
    }
    GetSceneObject().SetActive(false);
    isShooting_ = false;
}

engine::Task<void> MoneyBulletView::DropAsync(engine::Vector3 drop, engine::CancellationToken ct) {
    const engine::Vector3 p = Self().Position();
    const int angle = engine::Random::Shared().Range(PopAngleMin, PopAngleMax);
    const float radians = static_cast<float>(angle) * DegreesToRadians;
    const float s = engine::Mathf::Sin(radians);
    const float c = engine::Mathf::Cos(radians);
    const engine::Vector3 pop{p.x + PopDistance * s, p.y + PopDistance * c, p.z};
    const engine::Vector3 landing{p.x + PopDistance * s, drop.y, drop.z};
    // The fall lasts as many seconds as it is units high.
    const float fall = engine::Mathf::Abs(pop.y - drop.y);

    SequenceGuard guard{engine::Sequence::Create()};
    guard.sequence.Append(engine::Tweens::MoveTo(Self(), pop, PopDuration).SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::MoveTo(Self(), landing, fall).SetEase(engine::Ease::OutBounce))
        .SetUpdate(engine::UpdateType::Manual)
        .SetLink(*this);
    // Stepped by the unit clock, so a paused battlefield holds a falling coin in the air.
    BattleClock& clock = BattleClocks::UnitClock();
    while (guard.sequence.IsActive()) {
        guard.sequence.ManualUpdate(clock.DeltaTime(), clock.UnscaledDeltaTime());
        co_await engine::NextFrame(ct);
    }
    co_await engine::Delay(RestDuration, ct, engine::DelayType::Scaled);
}

engine::Task<void> MoneyBulletView::FlyAsync(engine::Vector3 goal, engine::CancellationToken ct) {
    const engine::Vector3 from = Self().Position();
    const float duration = engine::Vector3::Distance(goal, from) / FlightSpeed;
    // A coin already at the goal (or a goal that gives no time) would divide by nothing; it lands.
    if (!(duration > 0.0f)) {
        Self().SetPosition(goal);
        co_return;
    }
    auto progress = [this, from, goal](float t) { Self().SetPosition(from + (goal - from) * t); };
    auto complete = [this, goal] { Self().SetPosition(goal); };
    CountdownTimer timer = CountdownTimer::StartNew(duration, ct, std::move(progress), std::move(complete),
                                                    [] { return BattleClocks::UnitClock().DeltaTime(); });
    // Named: a capturing lambda made inside the awaited expression is not safe in a coroutine.
    auto landed = [timer] { return !timer.IsRunning(); };
    co_await engine::WaitUntil(landed, ct);
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Places one enemy at construction and from then on turns its state's phase changes into movement,
 * attacks and death. Damage comes in through the view, passes into EnemyState and returns as HP
 * rate and phase notifications, which drive the gauge and the coroutines. A Move phase runs
 * MoveAsync, which sets Attack itself when the way is done; Dead and Dispose both cancel the one
 * token the movement runs on. Position flows the other way, from the view into the state.
 */
#include "game/battle/units/enemy/EnemyPresenter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/async/Wait.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/app/ApplicationManager.h"
#include "game/battle/flow/clock/BattleClocks.h"
#include "game/battle/menus/maincanvas/IMainCanvas.h"
#include "game/battle/units/enemy/EnemyInitParam.h"
#include "game/battle/units/enemy/EnemyState.h"
#include "game/battle/units/enemy/EnemyView.h"
#include "game/master/EnemyMaster.h"
#include "game/master/MasterManager.h"
#include "game/time/CountdownTimer.h"
#include "game/time/Easing.h"

namespace Orrin::Game::Quillon::Battle {

namespace {

// Degrees to radians as the hop's half sine is written: t x 180 x this.
constexpr float HopDegToRad = 0.017453292f;

// The result can be null, with no table loaded or no row for the id, so callers check it: the
// constructor throws, while the movements end early and leave the enemy to attack from where it
// is.
const EnemyMasterRow* FindEnemyRow(int enemyId) {
    const MasterManager* master = ApplicationManager::MasterManager();
    const EnemyMaster* table = master != nullptr ? master->EnemyMaster() : nullptr;
    if (table == nullptr) {
        engine::Log::Error(
            fmt::format("EnemyPresenter: no EnemyMaster is loaded to look up enemy {}", enemyId));
        return nullptr;
    }
    return table->GetById(enemyId, true);
}

// A plain function, so that its address can be handed to CountdownTimer as the source of each
// step's time: hops and flights then keep pace with the unit clock.
float UnitClockDelta() {
    return BattleClocks::UnitClock().DeltaTime();
}

float Eased(float t, EasingType type) {
    return Easing::Evaluate(t, type).value_or(t); // an unknown curve (logged) moves linearly
}

} // namespace

// Both explicit throws come before Setup and the subscriptions, so an enemy that cannot be placed
// leaves no callback behind that captures this presenter.
EnemyPresenter::EnemyPresenter(EnemyView& view, EnemyState& state, const EnemyInitParam& initParam,
                               IMainCanvas& canvas)
    : view_(view), state_(state), initParam_(initParam), canvas_(canvas) {
    const EnemyMasterRow* row = FindEnemyRow(initParam_.EnemyId());
    if (row == nullptr) {
        throw engine::Error("the enemy has no EnemyMaster row",
                            fmt::format("enemy {}", initParam_.EnemyId()));
    }
    engine::RectTransform* parent = initParam_.Parent();
    if (parent == nullptr) {
        throw engine::Error("the enemy root is gone; the enemy cannot be placed",
                            fmt::format("enemy {}", initParam_.EnemyId()));
    }
    engine::Transform& transform = view_.GetTransform();
    // The parent comes first, because the position and scale set below are local to it.
    transform.SetParent(parent, false);
    // A front range of 50 and a back range of 80 give a whole x from -50 to 79; the upper bound is
    // excluded.
    const int x = engine::Random::Shared().Range(-row->PosXRangeFront, row->PosXRangeBack);
    transform.SetLocalPosition({static_cast<float>(x), initParam_.GetBaseY(), transform.LocalPosition().z});
    const float scale = initParam_.Scale();
    transform.SetLocalScale({scale, scale, scale});

    // Unlike a missing row or root, a missing Player locator does not stop the enemy from being
    // made: the zero vector stands in for the target.
    engine::Vector3 playerPosition{};
    if (engine::RectTransform* player = canvas_.GetLocator(LocatorType::Player)) {
        playerPosition = player->Position();
    } else {
        engine::Log::Error(
            fmt::format("EnemyPresenter: the canvas has no Player locator; enemy {} aims at the "
                        "origin",
                        initParam_.EnemyId()));
    }
    view_.Setup(
        state_.InstanceId(), initParam_.EnemyId(), [this](float damage) { OnDamaged(damage); },
        playerPosition);
    // Must follow the placement above: the sort reads the parent's children and the y this enemy
    // was just given.
    SortByHeight();

    // Subscribing delivers the current value at once, so both handlers already run here, after
    // Setup. Appear does nothing in OnPhaseChanged, and the first rate draws the starting gauge.
    disposables_.Add(state_.Phase().Subscribe([this](EnemyPhase phase) { OnPhaseChanged(phase); }));
    disposables_.Add(state_.HpRate().Subscribe([this](float rate) { OnHpRateChanged(rate); }));
    // Copies the view root's world position into the state on view updates. The comparison keeps
    // an enemy that stands still from writing the same value again.
    disposables_.Add(view_.OnUpdated([this] {
        const engine::Vector3 position = view_.RootWorldPosition();
        if (!(position == state_.Position().Value())) {
            state_.SetPosition(position);
        }
    }));
}

void EnemyPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    // The movement is cancelled first, then the subscriptions are dropped, and only then is the
    // state disposed, so its completion no longer reaches this presenter's handlers.
    cancellation_.Cancel();
    cancellation_.Dispose();
    disposables_.Dispose();
    state_.Dispose();
}

// Reorders all active enemies under the root, not just this one, since a newcomer may belong
// between two others. Children without an EnemyView are passed over.
void EnemyPresenter::SortByHeight() {
    engine::RectTransform* parent = initParam_.Parent();
    if (parent == nullptr) {
        return;
    }
    engine::SceneObject& root = parent->GetSceneObject();
    // Gathered into a list before any index is set, because SetSiblingIndex changes the very child
    // order this loop walks.
    std::vector<EnemyView*> enemies;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        engine::SceneObject& child = root.Child(i);
        EnemyView* enemy = child.GetComponent<EnemyView>();
        if (enemy != nullptr && child.ActiveInHierarchy()) {
            enemies.push_back(enemy);
        }
    }
    // Highest first, so the enemy lowest on the screen is drawn last, in front of the others.
    std::stable_sort(enemies.begin(), enemies.end(), [](const EnemyView* a, const EnemyView* b) {
        return a->GetTransform().LocalPosition().y > b->GetTransform().LocalPosition().y;
    });
    // Enemies at y 40, -10 and 5 get the indices 100, 102 and 101. Equal heights keep their
    // present order, as the sort is stable.
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        enemies[i]->GetTransform().SetSiblingIndex(i + DrawOrderBase);
    }
}

// Runs on the rate but also reads Hp. That works because TakeDamage writes Hp before HpRate, so
// both values belong to the same hit.
void EnemyPresenter::OnHpRateChanged(float rate) {
    // The gauge is never fed a NaN: a broken HP reads as none left.
    const float hp = state_.Hp().Value();
    // The cast drops the fraction: 12.7 HP shows as 12.
    const int shownHp = std::isfinite(hp) ? static_cast<int>(hp) : 0;
    const float shownRate = std::isfinite(rate) ? std::clamp(rate, 0.0f, 1.0f) : 0.0f;
    view_.SetHpGauge(shownHp, shownRate, true);
}

void EnemyPresenter::OnPhaseChanged(EnemyPhase phase) {
    switch (phase) {
    case EnemyPhase::Move:
        // Not awaited: the movement goes on over later frames while this handler returns to
        // whoever set the phase.
        MoveAsync(cancellation_.Token()).Forget();
        break;
    case EnemyPhase::Attack:
        // The view decides when a swing connects and calls back; OnAttackHit then passes it on
        // through the state's attack stream.
        view_.AttackAsync(state_.EnemyId(), [this] { OnAttackHit(); }).Forget();
        break;
    case EnemyPhase::Dead:
        // Cancelled before the view plays the death, so the movement does not go on pulling a
        // dying enemy along.
        cancellation_.Cancel();
        view_.Dead();
        break;
    default:
        break;
    }
}

void EnemyPresenter::OnDamaged(float damage) {
    state_.TakeDamage(damage);
}

void EnemyPresenter::OnAttackHit() {
    state_.NotifyAttack();
}

// A movement that returns early, for want of a row or of hops, still reaches the Attack phase
// here. One ended by cancellation throws past it.
engine::Task<void> EnemyPresenter::MoveAsync(engine::CancellationToken ct) {
    if (initParam_.MovementType() == EnemyMovementType::Ground) {
        co_await MoveGroundAsync(ct);
    } else {
        co_await MoveSkyAsync(ct);
    }
    // Covers a cancel that came in after the last wait finished, which would otherwise start an
    // attack.
    ct.ThrowIfCancellationRequested();
    state_.SetPhase(EnemyPhase::Attack);
}

// Spreads out enemies that begin to move together: a draw of 1500 waits 1.5 seconds, and the
// longest draw is 1999 milliseconds.
engine::Task<void> EnemyPresenter::StartWaitAsync(engine::CancellationToken ct) {
    const int milliseconds = engine::Random::Shared().Range(0, StartWaitMaxMilliseconds);
    co_await engine::Delay(static_cast<float>(milliseconds) / 1000.0f, ct, engine::DelayType::Scaled);
    ct.ThrowIfCancellationRequested();
}

// Start at x 400, end at -500 and the view at local x 30 give |-500 - 430| = 930. With only the
// start left the result is the view's own |x|; with only the end left the start counts as 0.
float EnemyPresenter::DistanceToEnd() const {
    const engine::RectTransform* start = initParam_.StartLocator();
    const engine::RectTransform* end = initParam_.EndLocator();
    const float startX = start != nullptr ? start->LocalPosition().x : 0.0f;
    const float endX = end != nullptr ? end->LocalPosition().x : startX;
    if (start == nullptr || end == nullptr) {
        engine::Log::Error(
            fmt::format("EnemyPresenter: enemy {} lost its start or end locator; it measures its "
                        "way from what is left",
                        initParam_.EnemyId()));
    }
    return std::fabs(endX - (startX + view_.GetTransform().LocalPosition().x));
}

// Splits the way into equal hops, each followed by a pause, the last one included. Three hops of
// 0.5 seconds with an interval of 0.2 take about 2.1 seconds at normal speed, after the start
// wait.
engine::Task<void> EnemyPresenter::MoveGroundAsync(engine::CancellationToken ct) {
    const EnemyMasterRow* row = FindEnemyRow(state_.EnemyId());
    if (row == nullptr) {
        co_return; // logged; the enemy attacks from where it stands
    }
    const float moveTime = row->MoveTime;
    const float moveInterval = row->MoveInterval;
    const float jumpHeight = row->JumpHeight;
    const EasingType easeX = row->MoveXEasingType;
    const EasingType easeY = row->MoveYEasingType;
    const int countMin = row->MoveCountMin;
    const int countMax = row->MoveCountMax;

    co_await StartWaitAsync(ct);
    // Equal bounds give that count; a reversed range is taken as its lower bound.
    const int count = countMax > countMin ? engine::Random::Shared().Range(countMin, countMax) : countMin;
    if (count <= 0) {
        co_return; // no hops: the enemy attacks from where it stands
    }
    // Measured once, before the first hop: a way of 930 in 3 hops is 310 each. The count is above
    // 0 here, so the division is sound.
    const float distance = DistanceToEnd() / static_cast<float>(count);
    // Held weakly by the timer callbacks, which check it on each call because the view may be
    // destroyed while a hop is running.
    const engine::Ref<EnemyView> view(view_);
    for (int hop = 0; hop < count; ++hop) {
        // Each hop starts from where the last one landed. Its end keeps the same y, so the rise
        // and fall come from the sine arc below.
        const engine::Vector3 start = view_.GetTransform().LocalPosition();
        const engine::Vector3 end{start.x - distance, start.y, start.z};
        if (moveTime > 0.0f) {
            auto progress = [view, start, end, easeX, easeY, jumpHeight](float t) {
                EnemyView* target = view.Get();
                if (target == nullptr) {
                    return;
                }
                const float x = start.x + (end.x - start.x) * Eased(t, easeX);
                // The arc is 0 at t 0 and t 1 and reaches the full jumpHeight at t 0.5, where the
                // angle is 90 degrees.
                const float y = start.y + (end.y - start.y) * Eased(t, easeY) +
                                engine::Mathf::Sin(t * 180.0f * HopDegToRad) * jumpHeight;
                const float z = start.z + (end.z - start.z) * t;
                target->GetTransform().SetLocalPosition({x, y, z});
            };
            // Puts the view exactly on the end point, so that the next hop, which reads its start
            // from the view, carries no leftover height.
            auto landed = [view, end] {
                if (EnemyView* target = view.Get()) {
                    target->GetTransform().SetLocalPosition(end);
                }
            };
            CountdownTimer timer = CountdownTimer::StartNew(moveTime, ct, progress, landed, &UnitClockDelta);
            auto ended = [timer] { return !timer.IsRunning(); };
            co_await engine::WaitUntil(ended, ct);
        } else {
            // No time to hop in: the master data asks for an instant step, so land at once.
            view_.GetTransform().SetLocalPosition(end);
        }
        co_await engine::Delay(moveInterval, ct, engine::DelayType::Scaled);
    }
}

// One straight flight over the whole distance at constant speed. It uses neither the hop count,
// the jump height nor the easing types of the row.
engine::Task<void> EnemyPresenter::MoveSkyAsync(engine::CancellationToken ct) {
    const EnemyMasterRow* row = FindEnemyRow(state_.EnemyId());
    if (row == nullptr) {
        co_return;
    }
    const float moveTime = row->MoveTime;
    const float moveInterval = row->MoveInterval;

    co_await StartWaitAsync(ct);
    const engine::Vector3 start = view_.GetTransform().LocalPosition();
    // Always toward smaller x: DistanceToEnd is an absolute value, so its sign cannot turn the
    // flight around.
    const engine::Vector3 end{start.x - DistanceToEnd(), start.y, start.z};
    if (moveTime > 0.0f) {
        const engine::Ref<EnemyView> view(view_);
        auto progress = [view, start, end](float t) {
            if (EnemyView* target = view.Get()) {
                target->GetTransform().SetLocalPosition(start + (end - start) * t);
            }
        };
        auto arrived = [view, end] {
            if (EnemyView* target = view.Get()) {
                target->GetTransform().SetLocalPosition(end);
            }
        };
        CountdownTimer timer = CountdownTimer::StartNew(moveTime, ct, progress, arrived, &UnitClockDelta);
        auto ended = [timer] { return !timer.IsRunning(); };
        co_await engine::WaitUntil(ended, ct);
    } else {
        view_.GetTransform().SetLocalPosition(end);
    }
    co_await engine::Delay(moveInterval, ct, engine::DelayType::Scaled);
}

} // namespace Orrin::Game::Quillon::Battle

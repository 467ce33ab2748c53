#pragma once
// The behaviour of one enemy, made by the enemy's child scope and ended with its view. Its
// construction places the enemy under the enemy root (a random x in the row's range, the band's y,
// the row's scale), sets the view up, orders the enemies by height and wires view and state; then it
// follows the phase: Move walks (Ground: hops with an arc) or flies (Sky) the enemy toward the player
// and sets Attack at the end, Attack starts the view's attack loop, Dead stops the movement and lets
// the view play the death. Hops and flights run on the unit clock, the waits between them on scaled
// engine time. Dispose cancels the movement and disposes the state. Member coroutines pin this
// presenter while they run.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/units/enemy/EnemyPhase.h"

namespace Orrin::Game {
struct EnemyMasterRow;
}

namespace Orrin::Game::Quillon::Battle {

class EnemyInitParam;
class EnemyState;
class EnemyView;
class IMainCanvas;

class EnemyPresenter final : public engine::Object {
public:
    // The range of the random wait before the first step, in milliseconds (upper bound excluded).
    static constexpr int StartWaitMaxMilliseconds = 2000;
    // The enemies' sibling indices under the enemy root begin here, past every other child.
    static constexpr int DrawOrderBase = 100;

    using InjectDeps = engine::di::Deps<EnemyView, EnemyState, const EnemyInitParam, IMainCanvas>;
    // Throws engine::Error when the enemy's master row or its enemy root is missing: the enemy cannot
    // be placed, and the factory's Create fails with it.
    EnemyPresenter(EnemyView& view, EnemyState& state, const EnemyInitParam& initParam, IMainCanvas& canvas);
    // Idempotent.
    void Dispose();

private:
    void OnPhaseChanged(EnemyPhase phase);
    void OnDamaged(float damage);
    void OnAttackHit();
    void OnHpRateChanged(float rate);
    void SortByHeight();
    engine::Task<void> MoveAsync(engine::CancellationToken ct);
    engine::Task<void> MoveGroundAsync(engine::CancellationToken ct);
    engine::Task<void> MoveSkyAsync(engine::CancellationToken ct);
    // |EndLocator x - (StartLocator x + the view's local x)|, in the enemy root's local units.
    float DistanceToEnd() const;
    // The start of a movement: the random wait, in milliseconds of scaled engine time.
    engine::Task<void> StartWaitAsync(engine::CancellationToken ct);

    EnemyView& view_; // the child scope holds all four for this presenter's life
    EnemyState& state_;
    const EnemyInitParam& initParam_;
    IMainCanvas& canvas_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

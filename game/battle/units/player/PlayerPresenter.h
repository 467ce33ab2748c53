#pragma once
// Binds the player character's state to its view: places the view under the Player locator, shows
// every HP change on the gauge, plays the death and each requested animation, and sends the view's
// hits into the state. Scoped in the player's child scope, which ends with the view; Dispose
// (idempotent) cancels its own source, ends its subscriptions, drops the view's damage callback and
// disposes the state.
#include "engine/async/CancellationToken.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"

namespace Orrin::Game::Quillon::Battle {

class PlayerInitParam;
class PlayerState;
class PlayerView;

class PlayerPresenter final {
public:
    using InjectDeps = engine::di::Deps<const PlayerInitParam, PlayerView, PlayerState>;
    // The child scope holds the param, the view and the state for longer than this presenter lives.
    PlayerPresenter(const PlayerInitParam& param, PlayerView& view, PlayerState& state);
    PlayerPresenter(const PlayerPresenter&) = delete;
    PlayerPresenter& operator=(const PlayerPresenter&) = delete;
    void Dispose();

    // What the gauge shows of an HP: truncated toward zero (39.9 shows 39), 0 for NaN, and at most
    // ShownHpLimit either way (exact in float, so the cast back is too).
    static constexpr float ShownHpLimit = 1.0e9f;
    static int ShownHp(float hp);

private:
    PlayerView& view_;
    PlayerState& state_;
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

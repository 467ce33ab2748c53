#pragma once
// Connects the battle background's state to its view: a change to Scrolling starts a scroll, each
// background id changes the picture, and the end of a scroll sets the state back to Stopped. One
// per battle scope, made with the canvas; Dispose (idempotent, at the scope's end) ends its
// subscriptions, clears the view's scroll-end action and disposes the state.
#include "engine/async/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/di/Deps.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/battle/units/background/BgScrollStatus.h"

namespace Orrin::Game::Quillon::Battle {

class BattleBgState;
class BattleBgView;

class BattleBgPresenter {
public:
    using InjectDeps = engine::di::Deps<BattleBgView, BattleBgState>;
    BattleBgPresenter(BattleBgView& view, BattleBgState& state);
    BattleBgPresenter(const BattleBgPresenter&) = delete;
    BattleBgPresenter& operator=(const BattleBgPresenter&) = delete;

    void Dispose();

private:
    void OnScrollStatusChanged(BgScrollStatus status);
    void OnBgIdChanged(int bgId);

    engine::Ref<BattleBgView> view_; // a scene object: read through the handle
    BattleBgState& state_;           // the scope holds the state longer
    engine::CancellationTokenSource cancellation_;
    bool disposed_ = false;
    engine::CompositeDisposable disposables_; // last member: ends first
};

} // namespace Orrin::Game::Quillon::Battle

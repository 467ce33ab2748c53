#pragma once
// One level-up menu row's model: its index (the PlayerStatusType it upgrades) and the stream of its
// button's clicks. Made by the row factory, shared by the row's child scope and the menu's
// presenter; the row's presenter disposes it (idempotent) when the row goes.
#include "engine/reactive/Subject.h"

namespace Orrin::Game::Quillon::Battle {

class LevelUpMenuItemState {
public:
    explicit LevelUpMenuItemState(int index) : index_(index) {}
    LevelUpMenuItemState(const LevelUpMenuItemState&) = delete;
    LevelUpMenuItemState& operator=(const LevelUpMenuItemState&) = delete;

    int Index() const { return index_; }
    // Emits the index once per click, to the subscribers in subscription order.
    const engine::Subject<int>& Clicked() const { return clicked_; }
    void NotifyClicked() { clicked_.OnNext(index_); }

    // Completes Clicked; later clicks notify nobody.
    void Dispose() { clicked_.Dispose(); }

private:
    int index_;
    engine::Subject<int> clicked_;
};

} // namespace Orrin::Game::Quillon::Battle

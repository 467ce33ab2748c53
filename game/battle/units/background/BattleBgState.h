#pragma once
// The battle background's model: whether it scrolls and which background to show. The battle scope
// holds one for the whole battle; the flow starts a scroll at each walk to the next wave and picks
// the background at start-up, the background presenter stops the scroll when it ends and disposes
// the state at the scope's end.
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "game/battle/units/background/BgScrollStatus.h"

namespace Orrin::Game::Quillon::Battle {

class BattleBgState {
public:
    BattleBgState() = default;

    // Starts Stopped; the presenter writes Stopped when a scroll has run its course. A subscriber
    // gets the current value at once, then every change.
    engine::ReactiveProperty<BgScrollStatus>& ScrollStatus() { return scrollStatus_; }
    engine::ReadOnlyReactiveProperty<BgScrollStatus>& ScrollStatus() const { return scrollStatus_; }
    const engine::Subject<int>& BgIdChanged() const { return bgIdChanged_; }

    // ScrollStatus = Scrolling. A request while a scroll runs changes nothing, so it does not
    // restart the scroll.
    void StartScroll();
    // Asks the view to show background `bgId`.
    void ChangeBg(int bgId);

    // Completes the property and the stream once; later calls do nothing.
    void Dispose();

private:
    engine::ReactiveProperty<BgScrollStatus> scrollStatus_{BgScrollStatus::Stopped};
    engine::Subject<int> bgIdChanged_;
};

} // namespace Orrin::Game::Quillon::Battle

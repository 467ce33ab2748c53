#pragma once
// The carry-over window's scope, on its own object beside the window so that it builds while the
// window hides itself. It builds once, before its first frame, under the battle scene's scope and
// registers the window's view and presenter, its sort button, sort state and sort button presenter,
// and the entry point that makes the presenters; CarryOverState, the selectable cell factory and the
// game's services resolve from the battle scope. In a scene without a battle scope it registers
// nothing, and the window stays closed. The views are the scene's, held by weak handles; the
// template sets them.
#include "engine/core/Ref.h"
#include "game/app/ChildLifetimeScopeBase.h"

namespace Orrin::Game::Quillon::Battle {

class CarryOverView;
class SortButtonView;

class CarryOverLifetimeScope final : public Game::ChildLifetimeScopeBase {
public:
    void SetFields(CarryOverView* carryOverView, SortButtonView* sortButtonView);
    CarryOverView* View() const { return _carryOverView.Get(); }
    SortButtonView* SortButton() const { return _sortButtonView.Get(); }

protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

private:
    engine::Ref<CarryOverView> _carryOverView;
    engine::Ref<SortButtonView> _sortButtonView;
};

} // namespace Orrin::Game::Quillon::Battle

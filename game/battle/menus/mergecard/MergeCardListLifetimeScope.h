#pragma once
// The merge card list's window scope, on its own object beside the window so that it builds while
// the window hides itself. It builds once, before its first frame, under the battle scene's scope
// and registers the cell factory, the window's view and presenter, its sort button, a sort state of
// its own (the window keeps its own order) and the sort button's presenter, and the entry point that
// makes the presenters; MergeCardListState, MergeTutorialState, the card faces and the game's
// services resolve from the battle scope. In a scene without a battle scope it registers nothing and
// the window stays closed. The views are the scene's, held by weak handles; the template sets them.
#include "engine/core/Ref.h"
#include "game/app/ChildLifetimeScopeBase.h"

namespace Orrin::Game::Quillon::Battle {

class MergeCardListView;
class SortButtonView;

class MergeCardListLifetimeScope final : public Game::ChildLifetimeScopeBase {
public:
    void SetFields(MergeCardListView* mergeCardListView, SortButtonView* sortButtonView);
    MergeCardListView* View() const { return _mergeCardListView.Get(); }
    SortButtonView* SortButton() const { return _sortButtonView.Get(); }

protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

private:
    engine::Ref<MergeCardListView> _mergeCardListView;
    engine::Ref<SortButtonView> _sortButtonView;
};

} // namespace Orrin::Game::Quillon::Battle

#pragma once
// The deck card list's window scope, on its own object beside the window so that it builds while
// the window hides itself. It builds once, before its first frame, under the battle scene's scope
// and registers the cell factory, the window's view, its presenter, its sort state and the entry
// point that makes the presenters; ReadCardListState, the card face factory and the game's services
// resolve from the battle scope. In a scene without a battle scope it registers nothing, and the
// window stays closed. The view is the scene's, held by a weak handle; the template sets it.
#include "engine/core/Ref.h"
#include "game/app/ChildLifetimeScopeBase.h"

namespace Orrin::Game::Quillon::Battle {

class ReadCardListView;

class ReadCardListLifetimeScope final : public Game::ChildLifetimeScopeBase {
public:
    void SetFields(ReadCardListView* readCardListView) { _readCardListView = readCardListView; }
    ReadCardListView* View() const { return _readCardListView.Get(); }

protected:
    void Configure(engine::di::ContainerBuilder& builder) override;

private:
    engine::Ref<ReadCardListView> _readCardListView;
};

} // namespace Orrin::Game::Quillon::Battle

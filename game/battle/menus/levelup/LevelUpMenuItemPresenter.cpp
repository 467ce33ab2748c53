#include "game/battle/menus/levelup/LevelUpMenuItemPresenter.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/battle/menus/levelup/LevelUpMenuItemInitParam.h"
#include "game/battle/menus/levelup/LevelUpMenuItemState.h"
#include "game/battle/menus/levelup/LevelUpMenuItemView.h"

namespace Orrin::Game::Quillon::Battle {

LevelUpMenuItemPresenter::LevelUpMenuItemPresenter(const LevelUpMenuItemInitParam& param,
                                                   LevelUpMenuItemView& view, LevelUpMenuItemState& state)
    : view_(view), state_(state) {
    // Named by index, so the rows are found the same way however many the menu holds.
    view.GetSceneObject().SetName(std::string(NamePrefix) + std::to_string(param.Index()));
    view.Setup(param.Parent(), param.Title(), param.IconAddress(), [this] { state_.NotifyClicked(); });
}

void LevelUpMenuItemPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    if (LevelUpMenuItemView* view = view_.Get()) {
        view->ClearClickAction(); // the view may outlive this presenter
    }
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

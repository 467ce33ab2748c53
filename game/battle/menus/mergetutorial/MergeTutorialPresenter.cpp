/*
 * Links the tutorial's state, its popup and the save record in a loop: a Show in the state opens
 * the view, the view's OK writes Hide back to the state, and that change returns to OnModeChanged,
 * which closes the view.
 */
#include "game/battle/menus/mergetutorial/MergeTutorialPresenter.h"

#include "engine/reactive/Subscription.h"
#include "game/battle/menus/mergetutorial/MergeTutorialState.h"
#include "game/battle/menus/mergetutorial/MergeTutorialView.h"
#include "game/save/BattleSaveData.h"
#include "game/save/SaveDataManager.h"

namespace Orrin::Game::Quillon::Battle {

MergeTutorialPresenter::MergeTutorialPresenter(MergeTutorialView& view, MergeTutorialState& state,
                                               Game::SaveDataManager& saveData)
    : view_(view), state_(state), saveData_(saveData) {
    // Subscribing delivers the current value at once; Skip(1) drops it, so only later changes
    // reach the view.
    disposables_.Add(state.Mode().AsObservable().Skip(1).Subscribe(
        [this](MergeTutorialMode mode) { OnModeChanged(mode); }));
}

void MergeTutorialPresenter::OnModeChanged(MergeTutorialMode mode) {
    if (disposed_) {
        return;
    }
    MergeTutorialView* view = view_.Get();
    if (mode == MergeTutorialMode::Hide) {
        if (view != nullptr) {
            view->Hide();
        }
        return;
    }
    Game::BattleSaveData& battle = saveData_.Battle();
    if (battle.IsMergeTutorialEnd()) {
        return; // seen in an earlier battle: the request stays Show and changes nothing
    }
    if (view != nullptr) {
        // OK writes the state instead of hiding the view directly, which keeps Mode and the popup
        // in step.
        view->Show([this] { state_.Mode().SetValue(MergeTutorialMode::Hide); });
    }
    battle.SetMergeTutorialEnd();
}

void MergeTutorialPresenter::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    cancellation_.Cancel();
    cancellation_.Dispose();
    // The subscription ends before the state is disposed, so completing Mode no longer reaches
    // this presenter.
    disposables_.Dispose();
    state_.Dispose();
}

} // namespace Orrin::Game::Quillon::Battle

/*
 * Views are switched through canvas group properties alone; no object is activated or deactivated
 * here. OnStart hides the whole list before showing one view, which lets SelectView hide only
 * currentView_ later. Both check with IsUsable before they touch the chosen view.
 */
#include "framework/ui/ViewSwitcher.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"

namespace KestrelFramework::Fw {

void ViewSwitcher::Show(engine::ui::CanvasGroup& view) {
    view.SetAlpha(1.0f);
    view.SetInteractable(true);
    view.SetBlocksRaycasts(true);
}

void ViewSwitcher::Hide(engine::ui::CanvasGroup& view) {
    view.SetAlpha(0.0f);
    view.SetInteractable(false);
    view.SetBlocksRaycasts(false);
}

bool ViewSwitcher::IsUsable(int n) const {
    // The range is tested before the handle is read: with 3 views, -1 and 3 are refused without
    // indexing the list.
    return n >= 0 && n < static_cast<int>(_views.size()) && _views[n].Get() != nullptr;
}

void ViewSwitcher::OnStart() {
    for (std::size_t i = 0; i < _views.size(); ++i) {
        if (engine::ui::CanvasGroup* view = _views[i].Get()) {
            Hide(*view);
        } else {
            engine::Log::Error("ViewSwitcher: view " + std::to_string(i) + " has no canvas group", this);
        }
        onInitializeView_.Invoke(static_cast<int>(i));
    }
    int first = _firstViewIndex;
    if (!IsUsable(first)) {
        engine::Log::Error("ViewSwitcher: first view " + std::to_string(first) + " is not one of the " +
                               std::to_string(_views.size()) + " views; view 0 is shown instead",
                           this);
        first = 0;
    }
    currentView_ = first;
    // Checked again because view 0 may lack a group or the list may be empty; currentView_ is then
    // 0 with nothing shown.
    if (IsUsable(first)) {
        Show(*_views[first].Get());
    }
    OnViewsPrepared();
}

bool ViewSwitcher::SelectView(int n) {
    if (!IsUsable(n)) {
        engine::Log::Error("ViewSwitcher: view " + std::to_string(n) + " is not one of the " +
                               std::to_string(_views.size()) + " views; view " +
                               std::to_string(currentView_) + " stays",
                           this);
        return false;
    }
    // The old group may be gone by now. Hiding comes before showing, so reselecting the current
    // view leaves it visible.
    if (IsUsable(currentView_)) {
        Hide(*_views[currentView_].Get());
    }
    Show(*_views[n].Get());
    currentView_ = n;
    // Raised last, so a listener that reads CurrentView gets n.
    onChangedView_.Invoke(n);
    return true;
}

} // namespace KestrelFramework::Fw

#pragma once
// Shows exactly one of its views, each under a canvas group, by opacity, interactivity and pointer
// blocking (shown: alpha 1, interactable, blocks raycasts; hidden: alpha 0, neither). At start it
// hides and announces every view (OnInitializeView with its number, in list order), then shows
// _firstViewIndex. The scene owns the canvas groups (weak handles here).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneEvent.h"

namespace engine::ui {
class CanvasGroup;
}

namespace KestrelFramework::Fw {

class ViewSwitcher : public engine::Component {
public:
    engine::SceneEvent<int>& OnInitializeView() { return onInitializeView_; }
    // Raised with the new view's number after every successful SelectView, not at start.
    engine::SceneEvent<int>& OnChangedView() { return onChangedView_; }

    int FirstViewIndex() const { return _firstViewIndex; }
    void SetFirstViewIndex(int index) { _firstViewIndex = index; }
    const std::vector<engine::Ref<engine::ui::CanvasGroup>>& Views() const { return _views; }
    void SetViews(std::vector<engine::Ref<engine::ui::CanvasGroup>> views) { _views = std::move(views); }

    // Hides the current view, shows view n, makes it current and raises OnChangedView(n), also
    // when n is current already. A number outside the views, or a view whose group is gone, logs
    // one line, answers false and leaves the current view shown.
    bool SelectView(int n);

    int CurrentView() const { return currentView_; }

    static void Show(engine::ui::CanvasGroup& view);
    static void Hide(engine::ui::CanvasGroup& view);

protected:
    // Prepares the views, then runs OnViewsPrepared. A first view outside the list logs one line
    // and view 0 is shown in its place (when there is one).
    void OnStart() final;
    // For switchers built on this one: runs at start once the views are prepared.
    virtual void OnViewsPrepared() {}

private:
    bool IsUsable(int n) const;

    engine::SceneEvent<int> onInitializeView_;
    engine::SceneEvent<int> onChangedView_;
    int _firstViewIndex = 0;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> _views;
    int currentView_ = 0;
};

} // namespace KestrelFramework::Fw

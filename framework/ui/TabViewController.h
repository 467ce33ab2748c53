#pragma once
// Pairs a toggle group of tabs with a container of ItemDisplayView pages. Tab changes are reported
// to OnTabChanged subscribers as (new tab, previous tab); the subscriber decides which page to show,
// normally with SelectView(new, false). Tabs and pages are independent: SelectView never touches
// the toggles, and a tab change never touches the pages. The scene owns the group, the container
// and the pages (weak handles here). Set both before the component is created.
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Toggle;
class ToggleGroup;
} // namespace engine::ui

namespace KestrelFramework::Fw {

class ItemDisplayView;

class TabViewController : public engine::Component {
public:
    engine::ui::ToggleGroup* TabGroup() const { return _tabGroup.Get(); }
    void SetTabGroup(engine::ui::ToggleGroup* group);
    engine::SceneObject* MainView() const { return _mainView.Get(); }
    void SetMainView(engine::SceneObject* view) { _mainView = view; }

    // (new tab, previous tab), in subscription order. A toggle of the group that is not in the tab
    // list (it was on an inactive object at creation) reports -1.
    engine::Callback<int, int>& OnTabChanged() { return onTabChanged_; }

    // The value-changed listener of every tab: a tab turning on reports, one turning off does not.
    void ChangeTab(bool isOn);

    // Shows page n: at once when immediate, else the old page slides out and the new one slides in
    // (to the left when n is above the current page). Re-selecting the current page puts it back at
    // rest. A number outside the page list, or a page entry without ItemDisplayView, logs one line,
    // answers false and leaves the shown page as it was.
    bool SelectView(int n, bool immediate);

    // Closes the additive scene this component lives in, asynchronously; failures go to the log.
    void RemoveScene();

    int CurrentPage() const { return currentPage_; }
    int TabCount() const { return static_cast<int>(tabs_.size()); }
    int PageCount() const { return static_cast<int>(pages_.size()); }

protected:
    // Collects the tabs (the group's object and below, active ones, hierarchy order) and the pages
    // (the container's direct children, in order; an entry is empty for a child without a page).
    void OnCreate() override;
    // Shows page 0 (when there are pages).
    void OnStart() override;

private:
    int TabNumber(const engine::ui::Toggle* toggle) const;

    engine::Ref<engine::ui::ToggleGroup> _tabGroup;
    engine::Ref<engine::SceneObject> _mainView;
    std::vector<engine::Ref<engine::ui::Toggle>> tabs_;
    std::vector<engine::Ref<ItemDisplayView>> pages_;
    int lastTab_ = 0;
    int currentPage_ = 0;
    engine::Callback<int, int> onTabChanged_;
};

} // namespace KestrelFramework::Fw

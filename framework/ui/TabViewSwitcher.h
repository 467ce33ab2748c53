#pragma once
// A ViewSwitcher driven by ToggleIndex tabs: tab k belongs to view k. At start, after the views are
// prepared, it turns the tab of the view shown first on (before any listener exists, so no view is
// selected again), numbers every tab by its position and listens to it: a tab turning on shows the
// view of its number. The scene owns the tabs (weak handles here).
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/ViewSwitcher.h"

namespace KestrelFramework::Fw {

class ToggleIndex;

class TabViewSwitcher : public ViewSwitcher {
public:
    const std::vector<engine::Ref<ToggleIndex>>& Tabs() const { return _tabs; }
    void SetTabs(std::vector<engine::Ref<ToggleIndex>> tabs) { _tabs = std::move(tabs); }

    // Turns tab k on; its report then changes the view. A position outside the tabs, or a tab that
    // is gone, logs one line, answers false and changes nothing.
    bool SelectTab(int k);

protected:
    // A shown view without a tab logs one line; the tabs are numbered and listened to all the same,
    // so they still switch the views.
    void OnViewsPrepared() override;

private:
    bool IsUsable(int k) const;

    std::vector<engine::Ref<ToggleIndex>> _tabs;
};

} // namespace KestrelFramework::Fw
